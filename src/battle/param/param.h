#pragma once

#include "battle/characters/character.h"

namespace Game::Param::inline Interfaces {

/// The temporary changes that buffs, debuffs and auras make to fighters. Each is undone by removing the same value.
struct IModifiersStorage : Interface {
  virtual float GetParamsModifiers(const Characters::ICharacter& character,
                                   Common::Character::ECharacterParams param) const = 0;
  virtual float GetAttackModificator(const Characters::ICharacter& character) const = 0;
  virtual void AddParamEffect(const Characters::ICharacter& character, Common::Character::ECharacterParams param,
                              float value) = 0;
  virtual void RemoveParamEffect(const Characters::ICharacter& character, Common::Character::ECharacterParams param,
                                 float value) = 0;
  virtual void AddAttackEffect(const Characters::ICharacter& character, float value) = 0;
  virtual void RemoveAttackEffect(const Characters::ICharacter& character, float value) = 0;
};

/// The combat formulas: a fighter's parameters together with their modifiers.
struct IParamsCalculatorController : Interface {
  /// Without the attack multiplier, which the caller applies.
  virtual float CalculateDamage(const Characters::ICharacter& character, bool isCrit) const = 0;
  /// In percent.
  virtual float CalculateCritChance(const Characters::ICharacter& character) const = 0;
  /// The seconds between basic attacks; always above 0.
  virtual float CalculateAttackSpeed(const Characters::ICharacter& character) const = 0;
  /// The fraction of damage absorbed.
  virtual float CalculateArmor(const Characters::ICharacter& character) const = 0;
  virtual float GetAttackMultiply(const Characters::ICharacter& character) const = 0;
  /// In percent.
  virtual float CalculateEvade(const Characters::ICharacter& character) const = 0;
};

}
