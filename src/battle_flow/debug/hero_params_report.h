/*
 * Declares the report behind the console's parameter page. It stores no values, so each line is
 * worked out anew when asked for.
 */
#pragma once

#include <string>

#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "progression/character/character_enums.h"

namespace Game::Debug::inline Controllers {

/// Describes the hero's parameters as the combat formulas see them at this moment.
class HeroParamsReport {
 public:
  HeroParamsReport(const Characters::ICharacterStorage& characters,
                   const Param::IParamsCalculatorController& calculator, const Param::IModifiersStorage& modifiers)
      : _characters(characters), _calculator(calculator), _modifiers(modifiers) {}

  // Needs the player's character to exist, as its value is read from it.
  std::string Line(Common::Character::ECharacterParams param) const;

 private:
  // Parameters without a case of their own fall back to the model's plain value.
  float Value(const Characters::ICharacter& hero, Common::Character::ECharacterParams param) const;

  const Characters::ICharacterStorage& _characters;
  const Param::IParamsCalculatorController& _calculator;
  const Param::IModifiersStorage& _modifiers;
};

}
