#pragma once

#include "skills/status_effects/status_effects_view.h"

namespace Content {

/// The hero's buffs and debuffs, above the battle's bottom panel.
Game::StatusEffects::StatusEffectsCanvasView& StatusEffectsWindow(SceneObject& root);
Game::StatusEffects::StatusEffectsView& StatusEffectIcon(SceneObject& root);

}
