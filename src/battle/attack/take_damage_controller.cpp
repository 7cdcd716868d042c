/*
 * Resolves damage against one fighter, ignoring a target that is null or already dead. The
 * overloads with an attacker reduce the damage by armor, apply it through Wound and then announce
 * it. The overload without an attacker goes straight to Wound. Wound is the step that writes
 * health here, and it also drives the victim's state machine into flinching or dying.
 */
#include "battle/attack/take_damage_controller.h"

#include <algorithm>

#include "battle/param/combat_formulas.h"
#include "platform/core/texts.h"

namespace Game::Attack::inline Controllers {

using Characters::ICharacter;
using Common::Character::ECharacterParams;
using DamageText::EDamageType;
using Systems::AI::StateMachine::ECharacterState;

void TakeDamageController::TakeDamage(ICharacter& from, ICharacter* to, EAttackDirection direction) {
  if (!to || !to->IsAlive()) return;

  // The crit is rolled before the evasion, so it is rolled even for a hit that then misses.
  const bool isCrit = Param::RollChance(_random, _calculator.CalculateCritChance(from));
  if (Param::RollChance(_random, _calculator.CalculateEvade(*to))) {
    // A miss shows its text and ends here, so neither hit event is raised for it.
    _texts.ShowText("Miss", *to, EDamageType::Miss);
    return;
  }

  const float damage = AfterArmor(_calculator.CalculateDamage(from, isCrit) * _calculator.GetAttackMultiply(from), *to);
  // Wound returns true for a lethal blow. When an enemy dealt it, the available enemies go over to
  // Win.
  if (Wound(*to, damage, FlinchesAtBasicHit(*to)) && from.IsEnemy()) {
    for (ICharacter* enemy : _characters.AvailableEnemies()) _machines.Advance(*enemy, ECharacterState::Win);
  }
  Announce(from, *to, damage, isCrit ? EDamageType::Critical : EDamageType::Default, direction);
}

void TakeDamageController::TakeDamage(ICharacter& from, ICharacter* to, float damage, EDamageType damageType,
                                      bool isChangeState, EAttackDirection direction) {
  if (!to || !to->IsAlive()) return;

  const float dealt = AfterArmor(damage, *to);
  // Here the caller decides on the flinch, and the victim may be of either team. One that is
  // already flinching is not sent into that state again.
  Wound(*to, dealt, isChangeState && StateOf(*to) != ECharacterState::TakeDamage);
  Announce(from, *to, dealt, damageType, direction);
}

void TakeDamageController::TakeDamage(ICharacter* to, float damage) {
  // Negative damage counts as zero, so this overload cannot heal.
  if (to && to->IsAlive()) Wound(*to, std::max(damage, 0.0f), false);
}

float TakeDamageController::AfterArmor(float damage, const ICharacter& victim) const {
  return Param::AfterArmor(damage, _calculator.CalculateArmor(victim));
}

ECharacterState TakeDamageController::StateOf(const ICharacter& character) const {
  return _machines.GetMachineByCharacter(character)->CurrentState();
}

bool TakeDamageController::FlinchesAtBasicHit(const ICharacter& victim) const {
  using enum ECharacterState;
  const ECharacterState state = StateOf(victim);
  // An enemy that is attacking, using a skill or already flinching is not interrupted by a basic
  // hit. The hero does not flinch at one at all.
  return victim.IsEnemy() && state != TakeDamage && state != SkillAttack && state != SkillRoll && state != Attack;
}

bool TakeDamageController::Wound(ICharacter& victim, float damage, bool flinch) {
  const float remaining = victim.Model()[ECharacterParams::Hp] - damage;
  // With 30 health, a hit of 29 leaves 1 and may cause a flinch, while a hit of 30 or more is
  // lethal.
  if (remaining > 0) {
    if (flinch) _machines.Advance(victim, ECharacterState::TakeDamage);
    victim.Model().SetParamValue(ECharacterParams::Hp, remaining);
    return false;
  }

  // Health is set to exactly zero before the death is raised, however large the damage was. The
  // Die state is entered last.
  victim.Model().SetParamValue(ECharacterParams::Hp, 0);
  OnCharacterDie.Raise(victim);
  _machines.Advance(victim, ECharacterState::Die);
  return true;
}

void TakeDamageController::Announce(ICharacter& from, ICharacter& to, float damage, EDamageType damageType,
                                    EAttackDirection direction) {
  // Called after Wound, so health is already reduced here, and for a lethal hit OnCharacterDie has
  // been raised before OnHit.
  OnHit.Raise(from, to, damage);
  OnCharacterTakeDamage.Raise(direction, from, to, damageType == EDamageType::Critical);
  _texts.ShowText(WholeText(damage), to, damageType);
}

}
