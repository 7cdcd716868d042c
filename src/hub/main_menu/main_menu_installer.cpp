/*
 * Registers the main menu with the container: the view made from the template goes first, then the
 * four controllers, whose constructors all ask for that view.
 */
#include "hub/main_menu/main_menu_installer.h"

#include "hub/main_menu/main_menu_controller.h"
#include "hub/main_menu/main_menu_lines.h"
#include "hub/main_menu/main_menu_stamina_timer_controller.h"
#include "platform/scene/scene.h"

namespace Meta::MainMenu::inline Installers {

void MainMenuInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<MainMenuStaminaTimerController>();
  container.Bind<MainMenuController>();
  container.Bind<MainMenuTaskController>();
  container.Bind<MainMenuChapterController>();
}

}
