#pragma once

#include "skills/bases/bases.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// The last step of every use that took place: the cost, and the cooldown of the caster's side.
class BaseSkillCooldownController final : public IBaseSkillCooldownController {
 public:
  explicit BaseSkillCooldownController(ISkillCooldownController& cooldowns) : _cooldowns(cooldowns) {}

  void StartCooldown(ICharacter& character, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  ISkillCooldownController& _cooldowns;
};

}
