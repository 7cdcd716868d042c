/*
 * Marks a skill ready again once its cooldown has passed. The overload without a character finds
 * the skill's button and runs a countdown that redraws it every frame, while the one with a
 * character waits and shows nothing. Both finish through the shared cooldown storage, which
 * ignores the update unless the skill was added there first.
 */
#include "skills/casting/skill_cooldown_controller.h"

#include <algorithm>

#include "platform/core/texts.h"
#include "skills/buttons/skill_view.h"

namespace Game::Skills::inline Controllers {

SkillCooldownController::SkillCooldownController(Common::RoutineManager::RoutineManagerController& routines, Time& time,
                                                 Characters::ICharacterStorage& characters,
                                                 ISkillCooldownStorage& cooldowns, ISkillViewsStorage& buttons)
    : _routines(routines), _time(time), _characters(characters), _cooldowns(cooldowns), _buttons(buttons) {}

void SkillCooldownController::StartCooldown(ESkillType skillType, const ISkillModel& skillModel) {
  SkillView* view = _buttons.GetSkillView(skillType);
  if (view) {
    // A skill with a view must have a view controller too, because the result is dereferenced
    // here.
    _routines.StartRoutine(CountDown(*view, *_buttons.GetSkillViewController(skillType), skillType, skillModel));
  }
}

void SkillCooldownController::StartCooldown(ICharacter& character, const ISkillModel& skillModel,
                                            ESkillType skillType) {
  _routines.StartRoutine(Wait(character, skillModel.SkillCooldown(), skillType));
}

Routine SkillCooldownController::CountDown(SkillView& view, ISkillViewController& button, ESkillType skillType,
                                           const ISkillModel& model) {
  view.Button.SetInteractable(false);
  view.CoolDownText.Object().SetActive(true);
  button.SetIsCooldown(true);

  // A cooldown of 0 skips the loop, so nothing is divided by 0. With a cooldown of 8 and a frame
  // of 0.5 seconds, the first pass leaves 7.5 and fills 0.9375 of the mask.
  for (float remaining = model.SkillCooldown(); remaining > 0;) {
    remaining = std::max(remaining - _time.DeltaTime(), 0.0f);
    view.CoolDownText.SetText(TenthsText(remaining));
    view.CooldownMask.SetFillAmount(remaining / model.SkillCooldown());
    co_await NextFrame{};
  }

  view.CoolDownText.Object().SetActive(false);
  // Looked up only now, as there may be no hero by the end; the button is then left unusable.
  const ICharacter* hero = _characters.Player();
  if (hero) _cooldowns.UpdateSkillAvailable(*hero, skillType, true);
  view.SetUsable(hero && CanPay(*hero, model));
  button.SetIsCooldown(false);
}

Routine SkillCooldownController::Wait(const ICharacter& character, float seconds, ESkillType skillType) {
  co_await Seconds{seconds};
  // A fighter who is dead by now keeps its flag as it was.
  if (character.IsAlive()) _cooldowns.UpdateSkillAvailable(character, skillType, true);
}

}
