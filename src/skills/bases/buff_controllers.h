#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "skills/bases/bases.h"
#include "skills/records/active_skills.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// Keeps timed buffs and debuffs. An enemy's end with its death.
class BuffDurationController final : public IBuffDurationController {
 public:
  BuffDurationController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                         Param::IModifiersStorage& modifiers);

  void DoBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) override;
  void DoDeBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  void Start(const ParamTable& values, const BehaviourModel& behaviour, StatusEffects::EStatusEffectType type);

  Param::IModifiersStorage& _modifiers;
  ActiveSkills _active;
};

/// Keeps buffs and debuffs that last a number of the bearer's hits. An enemy's end only with its removal, so a
/// projectile that it left in the air still has them.
class BuffHitController final : public IBuffHitController {
 public:
  BuffHitController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                    Characters::ICharacterStorage& characters, Param::IModifiersStorage& modifiers);

  void DoBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
              ESkillType skillType) override;
  void DoDeBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
                ESkillType skillType) override;
  void DoAttackBuff(float value, ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) override;

 private:
  SkillRecord StartSkill(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType,
                         StatusEffects::EStatusEffectType type);
  void CountHit(const ICharacter& bearer);

  Param::IModifiersStorage& _modifiers;
  ActiveSkills _active;
  Subscription _hit;
};

}
