/*
 * Builds hits and delivers them. The steps build on each other: Hit takes the skill's share of the
 * damage, Roll decides whether it is critical, RollMultiplied applies the caster's multiplier, and
 * Tick deals the result without a flinch. Deal hands a hit to the damage controller and tells the
 * caller what it comes to after armour.
 */
#include "skills/combat/skill_combat.h"

#include "battle/param/combat_formulas.h"
#include "skills/combat/skill_numbers.h"

namespace Game::Skills::inline Controllers {

SkillCombat::SkillCombat(Characters::ICharacterStorage& characters, Param::IParamsCalculatorController& calculator,
                         Attack::ITakeDamageController& damage, Shells::IShellFactory& shells, Random& random)
    : _characters(characters), _calculator(calculator), _damage(damage), _shells(shells), _random(random) {}

std::vector<ICharacter*> SkillCombat::Opponents(const ICharacter& caster) const {
  std::vector<ICharacter*> opponents = _characters.AllCharacters();
  // The caster is on its own team, so it drops out here too.
  std::erase_if(opponents, [&](const ICharacter* each) { return each->IsEnemy() == caster.IsEnemy(); });
  return opponents;
}

std::vector<ICharacter*> SkillCombat::LivingOpponents(const ICharacter& caster) const {
  std::vector<ICharacter*> opponents = Opponents(caster);
  std::erase_if(opponents, [](const ICharacter* each) { return !each->IsAlive(); });
  return opponents;
}

SkillHit SkillCombat::Hit(const ICharacter& caster, const ISkillModel& model, bool isCritical) const {
  // Damage of 40 at a percentage of 150 makes a hit of 60; a skill without a percentage makes one
  // of 0.
  return {Share(_calculator.CalculateDamage(caster, isCritical), PercentageOf(model)), isCritical};
}

SkillHit SkillCombat::Roll(const ICharacter& caster, const ISkillModel& model) {
  return Hit(caster, model, Param::RollChance(_random, _calculator.CalculateCritChance(caster)));
}

SkillHit SkillCombat::RollMultiplied(const ICharacter& caster, const ISkillModel& model) {
  SkillHit hit = Roll(caster, model);
  hit.Damage *= _calculator.GetAttackMultiply(caster);
  return hit;
}

float SkillCombat::Deal(ICharacter& from, ICharacter& to, SkillHit hit) {
  using DamageText::EDamageType;
  // The controller gets the damage before armour; the figure after armour is worked out separately
  // below, for the return value alone.
  _damage.TakeDamage(from, &to, hit.Damage, hit.IsCritical ? EDamageType::Critical : EDamageType::Default, hit.Flinches,
                     hit.Direction);
  return Param::AfterArmor(hit.Damage, _calculator.CalculateArmor(to));
}

void SkillCombat::Tick(ICharacter& from, ICharacter& to, const ISkillModel& model) {
  SkillHit hit = RollMultiplied(from, model);
  hit.Flinches = false;
  Deal(from, to, hit);
}

void Shoot(Shells::IShellController& shell, const ICharacter& from, const ICharacter& to, const ISkillModel& model,
           Action onImpact) {
  // Here onImpact is dropped without being called, so a caller can't count on it running.
  if (!from.CharacterView() || !to.CharacterView()) return;
  shell.Shoot(&from.CharacterView()->ShellSpawnPoint, &to.CharacterView()->TakeDamageTransform, std::move(onImpact),
              ParamOf(model, ESkillParamsType::ShellSpeed));
}

}
