/*
 * Registers the icon template, the window, and the factory, storage and display controller that
 * work with them.
 */
#include "skills/status_effects/status_effects_installer.h"

#include "platform/scene/scene.h"
#include "skills/status_effects/status_effect_display_controller.h"
#include "skills/status_effects/status_effects_pool.h"

namespace Game::StatusEffects::inline Installers {

void StatusEffectsInstaller::Install(Container& container) const {
  container.BindValue(Icon);
  BindFromTemplate(container, Window);
  // Its constructor takes the icon template and the window bound above.
  container.Bind<StatusEffectsFactory>();
  container.Bind<StatusEffectsStorage>();
  container.Bind<StatusEffectDisplayController>();
}

}
