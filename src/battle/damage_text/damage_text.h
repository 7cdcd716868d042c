#pragma once

#include <string>

#include "battle/characters/character.h"
#include "battle/damage_text/damage_text_enums.h"

namespace Game::DamageText::inline Interfaces {

struct IDamageTextController : Interface {
  /// Lets a text rise over a fighter. For `Miss` the text is replaced by the word for a miss.
  virtual void ShowText(const std::string& text, const Characters::ICharacter& to, EDamageType type) = 0;
};

}
