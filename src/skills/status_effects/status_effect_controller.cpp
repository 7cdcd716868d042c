/*
 * Runs one icon in either of two modes: a countdown that hides the icon when it ends, or a counter
 * that stays until it is disabled. Both modes begin in `Show`, and the active state of the view's
 * object doubles as the mark that the icon is in use.
 */
#include "skills/status_effects/status_effect_controller.h"

#include "platform/core/texts.h"
#include "skills/status_effects/status_effects_view.h"

namespace Game::StatusEffects::inline Controllers {

using Common::Skill::ESkillType;

StatusEffectController::StatusEffectController(StatusEffectsView& view,
                                               Common::RoutineManager::RoutineManagerController& routines, Time& time)
    : _view(view), _routines(routines), _time(time) {
  // A new icon has to start hidden, or the pool would take it for one in use.
  _view.Object().SetActive(false);
}

bool StatusEffectController::IsActive() const { return _view.Object().ActiveSelf(); }

void StatusEffectController::StartStatusEffect(const Sprite& sprite, float duration, ESkillType skillType,
                                               EStatusEffectType type) {
  Show(sprite, skillType, type);
  _view.Mask.Object().SetActive(true);
  // Must come before the routine starts, since `CountDown` reads the remaining time and divides by
  // the duration.
  UpdateStatusEffectDuration(duration);
  _routines.StartRoutine(_countdown, CountDown());
}

void StatusEffectController::StartStatusEffectCount(const Sprite& sprite, std::optional<int> count,
                                                    ESkillType skillType, EStatusEffectType type) {
  Show(sprite, skillType, type);
  _view.Mask.SetFillAmount(1);
  _view.Mask.Object().SetActive(false);
  _view.CooldownText.SetText(count ? std::to_string(*count) : "");
}

void StatusEffectController::UpdateStatusEffectCount(int count) { _view.CooldownText.SetText(std::to_string(count)); }

void StatusEffectController::DisableStatusEffect() {
  // A countdown left running would hide the icon at its end, even if another skill had taken it by
  // then.
  _countdown.Stop();
  _view.Object().SetActive(false);
}

void StatusEffectController::Show(const Sprite& sprite, ESkillType skillType, EStatusEffectType type) {
  // From here on, a `Borrowed` made for an earlier start reads as null.
  ++_showCount;
  _skillType = skillType;
  _view.Cell.SetColor(type == EStatusEffectType::Buff ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
  _view.Background.SetSprite(sprite);
  _view.FrontIcon.SetSprite(sprite);
  _view.Object().SetName(EnumName(skillType));
  _view.Object().SetActive(true);
}

Routine StatusEffectController::CountDown() {
  // A duration of 0 skips the loop, so nothing is divided by it and the icon is hidden at once.
  while (_remaining > 0) {
    _view.CooldownText.SetText(TenthsText(_remaining));
    // With 1 second left of 4 the fill is 1 - 1/4 = 0.75.
    _view.Mask.SetFillAmount(1 - _remaining / _duration);
    _remaining -= _time.DeltaTime();
    co_await NextFrame{};
  }
  _view.Object().SetActive(false);
}

}
