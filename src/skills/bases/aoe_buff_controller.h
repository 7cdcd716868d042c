#pragma once

#include "skills/bases/bases.h"
#include "skills/combat/skill_combat.h"
#include "skills/combat/skill_visuals.h"
#include "skills/records/active_skills.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// Splashes basic hits. A splash is critical when its hit was, has no attack multiplier and never splashes again.
class AoeBuffController final : public IAoeBuffController {
 public:
  AoeBuffController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                    Characters::ICharacterStorage& characters, SkillCombat& combat, SkillVisuals& visuals);

  void DoAoeBuff(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  void CountHit(ICharacter& from, const ICharacter& to, bool isCritical);
  void DoAoeDamage(const ISkillModel& model, ICharacter& from, const ICharacter& spared, bool isCritical);

  SkillCombat& _combat;
  SkillVisuals& _visuals;
  ActiveSkills _active;
  Subscription _hit;
};

}
