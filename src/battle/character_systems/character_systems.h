/*
 * Empty interfaces that let the systems of either mode be referred to without their concrete
 * types.
 */
#pragma once

#include "platform/core/interface.h"

namespace Game::Systems::Characters::inline Interfaces {

struct ICharacterMoveSystem : Interface {};
struct ICharacterAttackSystem : Interface {};
struct ICharacterRegenSystem : Interface {};
struct IAdventureBattleHandler : Interface {};

}
