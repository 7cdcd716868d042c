#pragma once

#include "skills/records/records.h"

/// The mechanics that hero skills are made of. Each is shared by all skills of its kind, so a listener must compare the
/// `SkillType` of an event with its own.
namespace Game::Skills::Executors::Bases::inline Interfaces {

using Common::Character::ParamTable;

struct IBaseSkillCooldownController : Interface {
  /// Pays for a use, even into debt, and starts the skill's cooldown.
  virtual void StartCooldown(ICharacter& character, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

/// One hit of skill damage, at once or by a projectile. A dead target is not hit and raises no start or end.
struct IBurstDamageController : Interface {
  BehaviourEvent OnStartSkill;
  /// Raised after the hit, with `Damage` in full even when the target had less health left.
  BehaviourEvent OnEndSkill;
  BehaviourEvent OnShellShoot;
  BehaviourEvent OnShellCollide;

  virtual void DoBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) = 0;
  virtual void DoShellBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel,
                                  ESkillType skillType) = 0;
};

/// A hit at once and one more every second of the skill's `Duration`.
struct IPeriodicDamageController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnEndSkill;
  BehaviourEvent OnShellShoot;
  BehaviourEvent OnShellCollide;
  BehaviourEvent OnMergeSkill;

  virtual void DoPeriodicDamage(ICharacter& from, ICharacter& target, const ISkillModel& skillModel,
                                ESkillType skillType) = 0;
  virtual void DoPeriodicShellDamage(ICharacter& from, ICharacter& target, const ISkillModel& skillModel,
                                     ESkillType skillType) = 0;
};

/// Raises or lowers parameters for the skill's `Duration`. A merge renews the time and keeps the first amounts.
struct IBuffDurationController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnMergeSkill;
  BehaviourEvent OnSkillEnd;

  virtual void DoBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel,
                      ESkillType skillType) = 0;
  virtual void DoDeBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel,
                        ESkillType skillType) = 0;
};

/// Changes parameters or the attack multiplier until the bearer has dealt `Count` hits, splashes not counting.
struct IBuffHitController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnSkillMerge;
  BehaviourEvent OnSkillEnd;

  virtual void DoBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
                      ESkillType skillType) = 0;
  virtual void DoDeBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
                        ESkillType skillType) = 0;
  virtual void DoAttackBuff(float value, ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

/// Makes the bearer's next `Count` basic hits splash onto all its other opponents.
struct IAoeBuffController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnMergeSkill;
  BehaviourEvent OnSkillEnd;

  virtual void DoAoeBuff(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

/// Reports every hit that the bearer receives during the skill's `Duration`.
struct ISkillTakeDamageDurationController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnEndSkill;
  BehaviourEvent OnMergeSkill;
  BehaviourEvent OnTakeDamage;

  virtual void DoActionOnTakeDamageDuration(ICharacter& to, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

/// Reports the hits that the bearer receives, until the one that uses up the skill's `Count` ends it unreported.
struct ISkillTakeDamageController : Interface {
  BehaviourEvent OnStartSkill;
  BehaviourEvent OnEndSkill;
  BehaviourEvent OnMergeSkill;
  BehaviourEvent OnTakeDamage;

  virtual void DoActionOnTakeDamage(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

}
