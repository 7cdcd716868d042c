#pragma once

#include "battle/characters/character.h"

namespace Game::Characters::inline Controllers {

// A turn covers a share of what is left of it in every frame, however long the frame is.

void TurnTowards(ICharacter& character, Quaternion rotation, float share);
/// Does nothing unless the fighter has a living target.
void TurnTowardsTarget(ICharacter& character, float share);
/// Turns the fighter to look up the road.
void TurnForward(ICharacter& character, float share);

}
