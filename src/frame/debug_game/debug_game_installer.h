/*
 * Carries the debug settings that `Install` binds, so they must be set beforehand.
 */
#pragma once

#include "frame/debug_game/debug_game.h"
#include "platform/core/container.h"

namespace Common::DebugGame::inline Installers {

struct DebugSettingsInstaller {
  DebugSettings Settings;

  void Install(Container& container) const;
};

}
