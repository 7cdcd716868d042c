/*
 * Creates the text layer from its template and binds the controller that writes on it.
 */
#include "battle/damage_text/damage_text_installer.h"

#include "battle/damage_text/damage_text_controller.h"
#include "platform/scene/scene.h"

namespace Game::DamageText::inline Installers {

void DamageTextInstaller::Install(Container& container) const {
  BindFromTemplate(container, Layer);
  container.Bind<DamageTextController>();
}

}
