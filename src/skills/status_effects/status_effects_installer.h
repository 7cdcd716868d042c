#pragma once

#include "platform/core/container.h"
#include "skills/status_effects/status_effects_view.h"

namespace Game::StatusEffects::inline Installers {

/// Binds the icons of the hero's buffs and debuffs.
struct StatusEffectsInstaller {
  Template<StatusEffectsView> Icon;
  Template<StatusEffectsCanvasView> Window;

  void Install(Container& container) const;
};

}
