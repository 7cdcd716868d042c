#pragma once

#include "skills/bases/bases.h"
#include "skills/combat/skill_combat.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// Deals instant skill damage. It keeps no records, so any number of bursts can hit one target.
class BurstDamageController final : public IBurstDamageController {
 public:
  explicit BurstDamageController(SkillCombat& combat) : _combat(combat) {}

  void DoBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) override;
  void DoShellBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel,
                          ESkillType skillType) override;

 private:
  void Strike(BehaviourModel burst);

  SkillCombat& _combat;
};

}
