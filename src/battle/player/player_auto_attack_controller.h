/*
 * Declares the controller that times the hero's automatic attacks, with frame updates running the
 * interval down and event handlers restarting it.
 */
#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/input_player/input_player.h"
#include "battle/param/param.h"
#include "battle/player/player.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"
#include "skills/skills.h"

namespace Game::Player::inline Controllers {

/// Attacks the hero's target whenever its interval has run down. The interval starts afresh with each fight, attack
/// and skill.
class PlayerAutoAttackController final : public IPlayerAutoAttackController, public Common::Mediators::IUpdatable {
 public:
  // `skills` serves only to subscribe here, so it is the one argument that is not kept as a
  // member.
  PlayerAutoAttackController(Characters::ICharacterStorage& characters, Attack::IAttackController& attacks,
                             Systems::AI::StateMachine::IStateMachineStorage& machines,
                             WorldState::IWorldStateProxyController& world, InputPlayer::IInputBlockController& locks,
                             Param::IParamsCalculatorController& calculator, Skills::ISkillExecutor& skills);

  void Update(float deltaTime) override;

 private:
  // Takes the character from the event, which the handlers have already checked not to be an
  // enemy.
  void RestartCooldown(Characters::ICharacter& hero);

  // None of these services is owned, and all must outlive the controller.
  Characters::ICharacterStorage& _characters;
  Attack::IAttackController& _attacks;
  Systems::AI::StateMachine::IStateMachineStorage& _machines;
  WorldState::IWorldStateProxyController& _world;
  InputPlayer::IInputBlockController& _locks;
  Param::IParamsCalculatorController& _calculator;
  // Declared last and so destroyed first, while the references that the handlers use through
  // `this` are still in place.
  Subscriptions _subscriptions;
};

}
