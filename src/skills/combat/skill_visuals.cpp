/*
 * Takes effects from the factory and starts them on a fighter's view.
 */
#include "skills/combat/skill_visuals.h"

namespace Game::Skills::inline Controllers {

using Effects::EEffectsType;
using Effects::IEffectController;

Borrowed<IEffectController> SkillVisuals::Show(EEffectsType kind, const ICharacter& on, std::optional<float> duration) {
  IEffectController* effect = Take(kind, on);
  if (!effect) return {};
  effect->StartEffect(duration, on.CharacterView());
  return Borrowed(*effect);
}

void SkillVisuals::ShowImpact(EEffectsType kind, const ICharacter& on) {
  // Take returns an effect only if there is a view, so the view can be dereferenced here.
  if (IEffectController* effect = Take(kind, on)) effect->StartEffect({}, &on.CharacterView()->TakeDamageTransform);
}

IEffectController* SkillVisuals::Take(EEffectsType kind, const ICharacter& on) {
  // The view is checked first, so that no effect is taken without a place to start it.
  return on.CharacterView() ? _effects.TakeEffect(kind) : nullptr;
}

}
