#pragma once

#include "battle/ui/ui_game_manager.h"
#include "platform/scene/scene.h"

namespace Game::UI::inline Installers {

struct UIGameManageInstaller {
  Template<UiGameCanvasView> GameCanvas;
  BaseGameWindowsSettings BaseWindows;

  void Install(Container& container) const {
    container.BindValue(BaseWindows);
    BindFromTemplate(container, GameCanvas);
    container.Bind<UIGameManager>();
  }
};

}
