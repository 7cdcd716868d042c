#pragma once

#include <map>

#include "battle/characters/character.h"
#include "battle/characters/character_animation_event_view.h"
#include "platform/core/frame_time.h"
#include "platform/scene/animator.h"

namespace Game::Characters::inline Controllers {

/// Sets a model's animator parameters, counts attack combos and calls back when a clip ends. Once the model has been
/// cleared away it does nothing.
class CharacterAnimatorController final : public ICharacterAnimatorController {
 public:
  CharacterAnimatorController(Animator& animator, CharacterAnimationEventView& events, const Time& time);

  bool GetBool(EAnimationType animation) const override;
  void SetBool(EAnimationType animation, bool value) override;
  void SetBool(EAnimationType animation, bool value, Action callback) override;
  void SetTrigger(EAnimationType animation, Action callback) override;
  void SetSpeed(float speed) override;

 private:
  bool HasParameter(EAnimationType animation) const;
  void StepCombo();
  void EndAnimation(std::string_view name);

  Handle<Animator> _animator;
  const Time& _time;
  double _lastAttackTime = 0;
  int _comboValue = 0;
  std::map<EAnimationType, Action> _animationCallbacks;
  Subscriptions _subscriptions;
};

}
