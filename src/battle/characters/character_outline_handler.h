#pragma once

#include "battle/characters/characters.h"

namespace Game::Characters::inline Controllers {

/// Draws a contour around the hero's target.
class CharacterOutlineHandler final : public ICharacterOutlineHandler {
 public:
  explicit CharacterOutlineHandler(ICharacterStorage& characters);

 private:
  Subscriptions _subscriptions;
};

}
