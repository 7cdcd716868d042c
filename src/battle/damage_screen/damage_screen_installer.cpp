/*
 * Creates the tint from its template and binds the controller that needs it as its view.
 */
#include "battle/damage_screen/damage_screen_installer.h"

#include "battle/damage_screen/damage_screen_controller.h"
#include "platform/scene/scene.h"

namespace Game::DamageScreen::inline Installers {

void DamageScreenInstaller::Install(Container& container) const {
  BindFromTemplate(container, Tint);
  container.Bind<DamageScreenController>();
}

}
