#pragma once

namespace Game::Characters {

/// How fast the floor scrolls under a hero who walks on the spot. Whatever is to seem to stand on it moves as fast.
inline constexpr float FloorSpeed = 6;

/// How far up the road the enemies stop to fight.
inline constexpr float FightingLineZ = 8;

}
