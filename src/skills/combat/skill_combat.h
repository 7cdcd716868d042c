#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "battle/shells/shells.h"
#include "platform/core/random.h"
#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// The damage of one hit before the victim's armour, and how it is dealt.
struct SkillHit {
  float Damage;
  bool IsCritical = false;
  /// Whether a survivor is interrupted.
  bool Flinches = true;
  Attack::EAttackDirection Direction = Attack::EAttackDirection::Skill;
};

/// The steps that damaging skills have in common: finding opponents, rolling and dealing hits, and shooting.
class SkillCombat {
 public:
  SkillCombat(Characters::ICharacterStorage& characters, Param::IParamsCalculatorController& calculator,
              Attack::ITakeDamageController& damage, Shells::IShellFactory& shells, Random& random);

  /// Every registered fighter of the other team, engaged or not, and dead or alive.
  std::vector<ICharacter*> Opponents(const ICharacter& caster) const;
  std::vector<ICharacter*> LivingOpponents(const ICharacter& caster) const;

  /// The skill's percentage of the caster's damage.
  SkillHit Hit(const ICharacter& caster, const ISkillModel& model, bool isCritical) const;
  /// The same with a roll for a critical hit.
  SkillHit Roll(const ICharacter& caster, const ISkillModel& model);
  /// The same again, times the caster's attack multiplier.
  SkillHit RollMultiplied(const ICharacter& caster, const ISkillModel& model);

  /// Returns the damage after armour, in full even when the victim had less health left.
  float Deal(ICharacter& from, ICharacter& to, SkillHit hit);
  /// One hit of damage over time, which does not interrupt its victim.
  void Tick(ICharacter& from, ICharacter& to, const ISkillModel& model);

  /// A free projectile of the skill's kind, to be shot before the next one is taken.
  Shells::IShellController& TakeShell(const ISkillModel& model) { return _shells.TakeShell(model.SkillShellType()); }

 private:
  Characters::ICharacterStorage& _characters;
  Param::IParamsCalculatorController& _calculator;
  Attack::ITakeDamageController& _damage;
  Shells::IShellFactory& _shells;
  Random& _random;
};

/// Shoots from the caster's weapon at the skill's speed. Nothing flies when either corpse has been cleared away.
void Shoot(Shells::IShellController& shell, const ICharacter& from, const ICharacter& to, const ISkillModel& model,
           Action onImpact);

}
