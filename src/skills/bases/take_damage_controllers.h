#pragma once

#include "battle/attack/attack.h"
#include "skills/bases/bases.h"
#include "skills/records/active_skills.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// Lets skills answer their bearer's wounds for a time. A death is announced before its hit, so an enemy does not
/// answer the hit that kills it, while the hero does.
class SkillTakeDamageDurationController final : public ISkillTakeDamageDurationController {
 public:
  SkillTakeDamageDurationController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage);

  void DoActionOnTakeDamageDuration(ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  ActiveSkills _active;
  Subscription _hit;
};

/// Lets skills answer a number of their bearer's wounds.
class SkillTakeDamageController final : public ISkillTakeDamageController {
 public:
  SkillTakeDamageController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage);

  void DoActionOnTakeDamage(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  ActiveSkills _active;
  Subscription _hit;
};

}
