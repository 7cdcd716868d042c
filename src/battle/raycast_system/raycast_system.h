#pragma once

#include "battle/characters/character.h"

namespace Game::Systems::RaycastSystem::inline Intrefaces {

struct IRaycastController : Interface {
  /// Makes the engaged enemy under the pointer the hero's target, and returns the hero's target after that.
  virtual Game::Characters::ICharacter* Raycast() = 0;
};

}
