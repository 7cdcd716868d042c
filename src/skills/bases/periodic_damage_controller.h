/*
 * Declares the controller for damage over time, whose two public entries differ only in whether a
 * projectile flies first. They share one store of records, kept by Duration.
 */
#pragma once

#include "frame/sound/sound.h"
#include "skills/bases/bases.h"
#include "skills/combat/skill_combat.h"
#include "skills/records/active_skills.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

/// Deals damage over time. Every tick uses the first caster's damage as it is at that moment.
class PeriodicDamageController final : public IPeriodicDamageController {
 public:
  PeriodicDamageController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                           SkillCombat& combat, Common::Sound::ISoundController& sound);

  void DoPeriodicDamage(ICharacter& from, ICharacter& target, const ISkillModel& skillModel,
                        ESkillType skillType) override;
  void DoPeriodicShellDamage(ICharacter& from, ICharacter& target, const ISkillModel& skillModel,
                             ESkillType skillType) override;

 private:
  // Does not test whether the target lives, so callers do it first: at once for a direct use, on
  // landing for a shell.
  void Start(const BehaviourModel& behaviour);

  SkillCombat& _combat;
  // Used only for the sound of a shell's impact.
  Common::Sound::ISoundController& _sound;
  ActiveSkills _active;
};

}
