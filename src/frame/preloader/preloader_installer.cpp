/*
 * Binds the two title screen views from their templates, and the controller that starts the game.
 */
#include "frame/preloader/preloader_installer.h"

#include "frame/preloader/start_game_controller.h"

namespace Preloader::StartGame::inline Installers {

void PreloaderMonoInstaller::Install(Container& container) const {
  BindFromTemplate(container, StartGame);
  BindFromTemplate(container, License);
  container.Bind<StartGameController>();
}

}
