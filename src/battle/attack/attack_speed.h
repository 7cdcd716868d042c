#pragma once

#include <algorithm>

#include "battle/characters/character.h"
#include "platform/scene/animator_graph.h"

namespace Game::Attack::inline Controllers {

/// How much faster than authored the attack clip must play to fit into the interval between two attacks. The hit
/// comes earlier by the same factor, so that it stays on the strike.
inline float AttackAnimationSpeed(const Characters::ICharacter& attacker, float interval) {
  return std::max(attacker.CharacterView()->AttackAnimation.Length / interval, 1.0f);
}

}
