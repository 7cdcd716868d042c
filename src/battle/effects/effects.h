#pragma once

#include <optional>

#include "battle/effects/effects_enums.h"
#include "platform/core/geometry.h"
#include "platform/core/interface.h"
#include "platform/scene/scene_object.h"
#include "progression/character/character_view.h"

namespace Game::Effects::inline Interfaces {

/// One pooled visual effect. With a duration it shows for that many seconds of game time; without one, until it ends
/// by itself. It stays where it was started, and a start on something missing is ignored.
struct IEffectController : Interface {
  virtual bool IsActive() const = 0;
  /// Goes up with every start, so that whoever keeps an effect can tell that the pool has handed it out again.
  virtual int ShowCount() const = 0;
  virtual void StartEffect(std::optional<float> duration, const SceneObject* transform) = 0;
  virtual void StartEffect(std::optional<float> duration, Vector3 position) = 0;
  virtual void StartEffect(std::optional<float> duration, const Common::Character::CharacterView* characterView) = 0;
  /// Ends a timed display early.
  virtual void StopEffect() = 0;
  /// Replaces the remaining time of a timed display.
  virtual void UpdateEffectDuration(float duration) = 0;
};

struct IEffectsFactory : Interface {
  /// A new effect, already in the pool; null for a kind without a template.
  virtual IEffectController* CreateEffect(EEffectsType type) = 0;
  /// A free effect from the pool, or else a new one; null for a kind without a template.
  virtual IEffectController* TakeEffect(EEffectsType type) = 0;
};

struct IEffectsStorage : Interface {
  virtual void AddEffect(EEffectsType type, IEffectController& effect) = 0;
  virtual void RemoveEffect(EEffectsType type, const IEffectController& effect) = 0;
  /// The first effect of the kind that is not showing.
  virtual IEffectController* GetEffect(EEffectsType type) const = 0;
  /// Ends every timed display.
  virtual void DisableEffects() = 0;
};

}
