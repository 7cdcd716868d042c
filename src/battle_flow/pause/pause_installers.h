/*
 * Registers the pause button, the pause window and the controllers behind them, leaving open only
 * which window controller a game type uses. The three aliases below fix that choice.
 */
#pragma once

#include "battle_flow/pause/pause_button_controller.h"
#include "battle_flow/pause/pause_controllers.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace Game::Pause::inline Installers {

/// Binds the pause button and the pause window with one game type's controller.
template <class WindowController>
struct PauseInstallerOf {
  Template<PauseCanvasView> Window;
  Template<PauseButtonCanvasView> OpenButton;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    BindFromTemplate(container, OpenButton);
    // Window controllers keep a reference to this object instead of a copy, so it has to outlive
    // them.
    container.Bind<PauseServices>();
    container.Bind<WindowController>();
    container.Bind<PauseButtonController>();
  }
};

using PauseInstaller = PauseInstallerOf<PauseController>;
using PauseHeroInstaller = PauseInstallerOf<PauseHeroController>;
using PauseAdventureInstaller = PauseInstallerOf<PauseAdventureController>;

}
