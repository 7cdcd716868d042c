/*
 * Binds the window from its template, the controller that acts on taps and the display that fills
 * it.
 */
#include "hub/start_game/start_game_installer.h"

#include "hub/start_game/start_game_controller.h"
#include "hub/start_game/start_game_display.h"
#include "platform/scene/scene.h"

namespace Meta::StartGame::inline Installers {

void StartGameInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<StartGameController>();
  container.Bind<StartGameDisplay>();
}

}
