#include "battle/effects/effects_pool.h"

#include "battle/effects/effect_controller.h"
#include "platform/core/lists.h"

namespace Game::Effects::inline Controllers {

void EffectsStorage::AddEffect(EEffectsType type, IEffectController& effect) { _effects[type].push_back(&effect); }

void EffectsStorage::RemoveEffect(EEffectsType type, const IEffectController& effect) {
  if (auto* effects = _effects.Find(type)) RemoveFirst(*effects, &effect);
}

IEffectController* EffectsStorage::GetEffect(EEffectsType type) const {
  const auto* effects = _effects.Find(type);
  if (!effects) return nullptr;
  const auto free = std::ranges::find_if_not(*effects, &IEffectController::IsActive);
  return free == effects->end() ? nullptr : *free;
}

void EffectsStorage::DisableEffects() {
  for (const auto& [type, effects] : _effects) {
    for (IEffectController* effect : effects) effect->StopEffect();
  }
}

IEffectController* EffectsFactory::CreateEffect(EEffectsType type) {
  const Template<EffectView>* recipe = _settings.EffectView(type);
  if (!recipe) return nullptr;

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
