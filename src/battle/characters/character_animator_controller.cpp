/*
 * Passes animation requests to the animator and runs their callbacks when clips end. A request
 * stores its callback under its animation type, and the end event brings a name that is parsed
 * back into that type to find it. The names of the enum's members also serve as the animator's
 * parameter names, so the two must match.
 */
#include "battle/characters/character_animator_controller.h"

namespace Game::Characters::inline Controllers {
namespace {

constexpr double ComboWindowSeconds = 1.5;
constexpr int ComboLength = 3;

}

CharacterAnimatorController::CharacterAnimatorController(Animator& animator, CharacterAnimationEventView& events,
                                                         const Time& time)
    : _animator(animator), _time(time) {
  _subscriptions += events.OnAnimationEnd.Subscribe([this](std::string_view name) { EndAnimation(name); });
}

bool CharacterAnimatorController::GetBool(EAnimationType animation) const {
  return HasParameter(animation) && _animator->GetBool(EnumName(animation));
}

void CharacterAnimatorController::SetBool(EAnimationType animation, bool value) {
  if (HasParameter(animation)) _animator->SetBool(EnumName(animation), value);
}

void CharacterAnimatorController::SetBool(EAnimationType animation, bool value, Action callback) {
  // Without a usable parameter the callback is dropped, not called.
  if (!HasParameter(animation)) return;
  // Stored before the parameter is set, so that it is in place when the clip ends. It replaces a
  // callback still waiting for the same animation.
  _animationCallbacks[animation] = std::move(callback);
  SetBool(animation, value);
}

void CharacterAnimatorController::SetTrigger(EAnimationType animation, Action callback) {
  if (!HasParameter(animation)) return;
  _animationCallbacks[animation] = std::move(callback);
  // The combo value is set before the trigger, so that the animator already has it when the attack
  // starts.
  if (animation == EAnimationType::Attack || animation == EAnimationType::SkillAttack) StepCombo();
  _animator->SetTrigger(EnumName(animation));
}

void CharacterAnimatorController::SetSpeed(float speed) {
  if (_animator) _animator->SetSpeed(speed);
}

bool CharacterAnimatorController::HasParameter(EAnimationType animation) const {
  // Also false once the animator is gone, so the methods that check this first need no null check
  // of their own.
  return _animator && animation != EAnimationType::EndTrigger && animation != EAnimationType::None;
}

void CharacterAnimatorController::StepCombo() {
  const bool continuesCombo = _time.Now() - _lastAttackTime < ComboWindowSeconds;
  // Attacks less than 1.5 s apart step through 0, 1, 2 and back to 0. A gap of 1.5 s or more
  // starts again at 0.
  _comboValue = continuesCombo ? (_comboValue + 1) % ComboLength : 0;
  _animator->SetInteger(EnumName(EAnimationType::Combo), _comboValue);
  _lastAttackTime = _time.Now();
}

void CharacterAnimatorController::EndAnimation(std::string_view name) {
  // A name that matches no member of the enum is ignored.
  if (const auto animation = ParseEnum<EAnimationType>(name)) CallOnce(_animationCallbacks[*animation]);
}

}
