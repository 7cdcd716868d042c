/*
 * Computes a fighter's combat numbers on request. Damage, critical chance, armour and evasion add
 * the modifier to the model's value through Modified. The attack interval starts from the default
 * value and subtracts its modifier, and the attack multiplier comes straight from the storage.
 */
#include "battle/param/params_calculator_controller.h"

#include <algorithm>

namespace Game::Param::inline Controllers {

using Characters::ICharacter;
using Common::Character::ECharacterParams;

namespace {

/// Attack timing divides by the interval, which stacked haste could otherwise bring to 0 or below.
constexpr float ShortestAttackInterval = 0.05f;

}

float ParamsCalculatorController::CalculateDamage(const ICharacter& character, bool isCrit) const {
  const float damage = Modified(character, ECharacterParams::Damage);
  // Both factors carry their modifiers: damage 40 + 10 with a CritMultiply of 2 gives 100.
  return isCrit ? damage * Modified(character, ECharacterParams::CritMultiply) : damage;
}

float ParamsCalculatorController::CalculateCritChance(const ICharacter& character) const {
  return Modified(character, ECharacterParams::CritChance);
}

float ParamsCalculatorController::CalculateAttackSpeed(const ICharacter& character) const {
  // The model's value is the running countdown, so the interval comes from the value at creation.
  const float interval = character.CharacterStaticData().DefaultValues.ValueOr(ECharacterParams::AutoAttackCooldown);
  const float haste = _modifiers.GetParamsModifiers(character, ECharacterParams::AutoAttackCooldown);
  // A positive modifier shortens the interval: 1.5 with a haste of 0.5 gives 1 second, while a
  // haste of 2 ends at the floor.
  return std::max(interval - haste, ShortestAttackInterval);
}

float ParamsCalculatorController::CalculateArmor(const ICharacter& character) const {
  // Armour of 30 with a modifier of 20 gives 0.5. The result is not clamped and can pass 1 or fall
  // below 0.
  return Modified(character, ECharacterParams::Armor) / 100;
}

float ParamsCalculatorController::GetAttackMultiply(const ICharacter& character) const {
  return _modifiers.GetAttackModificator(character);
}

float ParamsCalculatorController::CalculateEvade(const ICharacter& character) const {
  return Modified(character, ECharacterParams::DodgeChance);
}

float ParamsCalculatorController::Modified(const ICharacter& character, ECharacterParams param) const {
  return character.Model()[param] + _modifiers.GetParamsModifiers(character, param);
}

}
