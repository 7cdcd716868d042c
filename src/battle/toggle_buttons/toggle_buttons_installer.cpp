/*
 * Creates the toggle's window from its template and registers the two controllers that work it and
 * show it.
 */
#include "battle/toggle_buttons/toggle_buttons_installer.h"

#include "battle/toggle_buttons/toggle_buttons_controller.h"
#include "platform/scene/scene.h"

namespace Game::ToggleButtons::inline Installers {

void ToggleButtonsInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<ToggleButtonsController>();
  container.Bind<ToggleDisplayController>();
}

}
