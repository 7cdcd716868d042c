#pragma once

#include "battle/character_systems/character_systems.h"
#include "battle/characters/characters.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/player/player.h"
#include "frame/mediators/mediators.h"

namespace Game::Systems::Characters::inline Controllers {

/// Walks enemies down the road until they reach the hero, engages them there and keeps them facing it.
class CharacterMoveSystem final : public ICharacterMoveSystem, public Common::Mediators::IUpdatable {
 public:
  CharacterMoveSystem(Game::Characters::ICharacterStorage& characters, Game::Characters::ICharacterWaveController& wave,
                      WorldState::IWorldStateProxyController& world, AI::StateMachine::IStateMachineStorage& machines)
      : _characters(characters), _wave(wave), _world(world), _machines(machines) {}

  void Update(float deltaTime) override;

 private:
  void WalkIn(Game::Characters::ICharacter& enemy, float deltaTime);

  Game::Characters::ICharacterStorage& _characters;
  Game::Characters::ICharacterWaveController& _wave;
  WorldState::IWorldStateProxyController& _world;
  AI::StateMachine::IStateMachineStorage& _machines;
};

/// In Adventure the hero does the walking, so enemies only turn to face it.
class AdventureCharacterMoveSystem final : public ICharacterMoveSystem, public Common::Mediators::IUpdatable {
 public:
  explicit AdventureCharacterMoveSystem(Game::Characters::ICharacterStorage& characters) : _characters(characters) {}

  void Update(float deltaTime) override;

 private:
  Game::Characters::ICharacterStorage& _characters;
};

/// Engages all the enemies of an Adventure stage when the hero has walked up to them.
class AdventureBattleHandler final : public IAdventureBattleHandler {
 public:
  AdventureBattleHandler(Game::Characters::ICharacterStorage& characters,
                         Game::Characters::ICharacterWaveController& wave, Player::IAdventurePlayerMoveHandler& walk);

 private:
  Subscriptions _subscriptions;
};

}
