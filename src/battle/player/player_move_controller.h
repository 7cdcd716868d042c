#pragma once

#include "battle/characters/characters.h"
#include "battle/player/player.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"

namespace Game::Player::inline Controllers {

/// Makes the hero walk, stand and turn with the phase. It never leaves its place: the floor scrolls under it.
class PlayerMoveController final : public IPlayerMoveController, public Common::Mediators::IUpdatable {
 public:
  PlayerMoveController(Characters::ICharacterStorage& characters, WorldState::IWorldStateProxyController& world,
                       Systems::AI::StateMachine::IStateMachineStorage& machines);

  void Update(float deltaTime) override;

 private:
  void Follow(WorldState::EWorldState phase);

  Characters::ICharacterStorage& _characters;
  WorldState::IWorldStateProxyController& _world;
  Systems::AI::StateMachine::IStateMachineStorage& _machines;
  Subscriptions _subscriptions;
};

}
