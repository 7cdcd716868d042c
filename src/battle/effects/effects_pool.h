/*
 * Declares the two halves of the effect pool. The storage only lists effects by kind and finds a
 * free one; the factory makes them, owns them and enters each in the storage. Callers take effects
 * from the factory, which asks the storage first.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/effects/effects.h"
#include "battle/effects/effects_settings.h"
#include "battle/pool/pool.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/scene/scene.h"

namespace Game::Effects::inline Controllers {

/// The effects made so far, by kind and in order of creation.
class EffectsStorage final : public IEffectsStorage {
 public:
  void AddEffect(EEffectsType type, IEffectController& effect) override { _effects.Add(type, effect); }
  // Takes the effect off the list without destroying it, since the factory still owns it.
  void RemoveEffect(EEffectsType type, const IEffectController& effect) override { _effects.Remove(type, effect); }
  IEffectController* GetEffect(EEffectsType type) const override { return _effects.FirstFree(type); }
  void DisableEffects() override;

 private:
  // Holds no ownership, so the factory's effects must outlive their use here.
  Pool<EEffectsType, IEffectController> _effects;
};

/// Makes effects from their templates and owns them until the scene ends.
class EffectsFactory final : public IEffectsFactory {
 public:
  EffectsFactory(Scene& scene, IEffectsStorage& storage, const EffectsSettings& settings,
                 Common::RoutineManager::RoutineManagerController& routines)
      : _scene(scene), _storage(storage), _settings(settings), _routines(routines) {}

  IEffectController* CreateEffect(EEffectsType type) override;
  IEffectController* TakeEffect(EEffectsType type) override;

 private:
  Scene& _scene;
  IEffectsStorage& _storage;
  const EffectsSettings& _settings;
  Common::RoutineManager::RoutineManagerController& _routines;
  // Only ever grows: effects are reused, not deleted one by one.
  std::vector<std::unique_ptr<IEffectController>> _effects;
};

}
