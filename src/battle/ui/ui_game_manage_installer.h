/*
 * Holds the game canvas template and the start-up windows, and declares the step that registers
 * them.
 */
#pragma once

#include "battle/ui/ui_game_manager.h"
#include "platform/core/container.h"

namespace Game::UI::inline Installers {

struct UIGameManageInstaller {
  Template<UiGameCanvasView> GameCanvas;
  BaseGameWindowsSettings BaseWindows;

  void Install(Container& container) const;
};

}
