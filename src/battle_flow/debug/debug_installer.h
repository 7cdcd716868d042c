/*
 * Declares the installer of the developer tools, with the templates it needs filled in beforehand.
 */
#pragma once

#include "battle_flow/debug/debug_views.h"
#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Debug::inline Installers {

struct DebugInstaller {
  /* Passed on to the console, whose win button depends on it. */
  Common::GameMode::EGameType GameType;
  Template<DebugButtonCanvasView> OpenButton;
  Template<DebugCanvasView> Console;
  Template<DebugFPSCanvasView> FrameRate;

  void Install(Container& container) const;
};

}
