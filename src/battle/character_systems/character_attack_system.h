/*
 * Declares the system that times enemy attacks, driven by Update with the frame's time. The
 * cooldowns live in the enemies' models, so the class itself holds just the services it uses and
 * its input subscription.
 */
#pragma once

#include "battle/attack/attack.h"
#include "battle/character_systems/character_systems.h"
#include "battle/characters/characters.h"
#include "battle/input_player/input_player.h"
#include "battle/param/param.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"

namespace Game::Systems::Characters::inline Controllers {

/// Counts down each engaged enemy's time to its next basic attack, and makes the attack.
class CharacterAttackSystem final : public ICharacterAttackSystem, public Common::Mediators::IUpdatable {
 public:
  CharacterAttackSystem(Game::Characters::ICharacterStorage& characters, Attack::IAttackController& attacks,
                        AI::StateMachine::IStateMachineStorage& machines, WorldState::IWorldStateProxyController& world,
                        InputPlayer::IInputBlockController& locks, Param::IParamsCalculatorController& calculator);

  void Update(float deltaTime) override;

 private:
  // Asks the calculator for the interval at the moment of the restart, so a change in attack speed
  // affects the next wait and not the one already running.
  void RestartCooldown(Game::Characters::ICharacter& enemy);

  Game::Characters::ICharacterStorage& _characters;
  Attack::IAttackController& _attacks;
  AI::StateMachine::IStateMachineStorage& _machines;
  WorldState::IWorldStateProxyController& _world;
  InputPlayer::IInputBlockController& _locks;
  Param::IParamsCalculatorController& _calculator;
  // Holds the listener of OnAutoAttackInput, whose callback uses this object.
  Subscriptions _subscriptions;
};

}
