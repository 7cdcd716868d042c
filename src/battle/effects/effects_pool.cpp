/*
 * Hands out effects by kind, building one only when the storage has none free, and stops them all
 * on request.
 */
#include "battle/effects/effects_pool.h"

#include "battle/effects/effect_controller.h"

namespace Game::Effects::inline Controllers {

void EffectsStorage::DisableEffects() {
  for (const auto& [type, effects] : _effects.Members()) {
    for (IEffectController* effect : effects) effect->StopEffect();
  }
}

IEffectController* EffectsFactory::CreateEffect(EEffectsType type) {
  const Template<EffectView>* recipe = _settings.EffectView(type);
  // Nothing is created or stored for a kind without a template.
  if (!recipe) return nullptr;

  // The list holds pointers, so the reference stays valid as the list grows.
  auto& effect =
      *_effects.emplace_back(std::make_unique<EffectController>(_scene.Instantiate(*recipe), _routines, type));
  _storage.AddEffect(type, effect);
  return &effect;
}

IEffectController* EffectsFactory::TakeEffect(EEffectsType type) {
  IEffectController* free = _storage.GetEffect(type);
  return free ? free : CreateEffect(type);
}

}
