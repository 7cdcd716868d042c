#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/player/player.h"
#include "battle/world_state/world_state.h"

namespace Game::Player::inline Controllers {

/// Keeps the hero in targets: the nearest enemy as a fight begins, and the weakest when its target has fallen.
class PlayerTargetFinderController final : public IPlayerTargetFinderController {
 public:
  PlayerTargetFinderController(Characters::ICharacterStorage& characters, WorldState::IWorldStateProxyController& world,
                               Attack::ITakeDamageController& damage);

 private:
  void Follow(WorldState::EWorldState phase);
  Characters::ICharacter* WeakestEnemy() const;

  Characters::ICharacterStorage& _characters;
  Subscriptions _subscriptions;
};

}
