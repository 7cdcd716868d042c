/*
 * Declares the installer for the battle's input classes; it needs no settings.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::InputPlayer::inline Installers {

struct InputInstaller {
  void Install(Container& container) const;
};

}
