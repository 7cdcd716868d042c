/*
 * Offers two ways to run a cooldown, told apart by whether a character is given. Both become
 * routines that hold references from frame to frame, so the view, button, model or character
 * passed in must outlive the routine that uses it.
 */
#pragma once

#include "battle/characters/characters.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/core/frame_time.h"
#include "skills/buttons/buttons.h"

namespace Game::Skills::inline Controllers {

/// Runs cooldowns in game time: the hero's as a countdown on the skill's button, an enemy's as a plain wait.
class SkillCooldownController final : public ISkillCooldownController {
 public:
  SkillCooldownController(Common::RoutineManager::RoutineManagerController& routines, Time& time,
                          Characters::ICharacterStorage& characters, ISkillCooldownStorage& cooldowns,
                          ISkillViewsStorage& buttons);

  // Takes no character: the hero is looked up when the countdown ends.
  void StartCooldown(ESkillType skillType, const ISkillModel& skillModel) override;
  void StartCooldown(ICharacter& character, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  Routine CountDown(SkillView& view, ISkillViewController& button, ESkillType skillType, const ISkillModel& model);
  // Takes the seconds by value, so the length is fixed when the wait starts.
  Routine Wait(const ICharacter& character, float seconds, ESkillType skillType);

  Common::RoutineManager::RoutineManagerController& _routines;
  Time& _time;
  Characters::ICharacterStorage& _characters;
  ISkillCooldownStorage& _cooldowns;
  ISkillViewsStorage& _buttons;
};

}
