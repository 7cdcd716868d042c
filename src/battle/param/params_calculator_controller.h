/*
 * Answers what a fighter's damage, chances, armour and attack pace are. It stores no results, so a
 * new modifier counts from the next call on.
 */
#pragma once

#include "battle/param/param.h"

namespace Game::Param::inline Controllers {

/// Turns a fighter's parameters and modifiers into the numbers of combat. It rolls no dice and changes nothing.
class ParamsCalculatorController final : public IParamsCalculatorController {
 public:
  explicit ParamsCalculatorController(IModifiersStorage& modifiers) : _modifiers(modifiers) {}

  float CalculateDamage(const Characters::ICharacter& character, bool isCrit) const override;
  float CalculateCritChance(const Characters::ICharacter& character) const override;
  float CalculateAttackSpeed(const Characters::ICharacter& character) const override;
  float CalculateArmor(const Characters::ICharacter& character) const override;
  float GetAttackMultiply(const Characters::ICharacter& character) const override;
  float CalculateEvade(const Characters::ICharacter& character) const override;

 private:
  // Not fit for AutoAttackCooldown, whose value in the model is a running countdown.
  float Modified(const Characters::ICharacter& character, Common::Character::ECharacterParams param) const;

  // Not owned, so the storage must outlive the calculator.
  IModifiersStorage& _modifiers;
};

}
