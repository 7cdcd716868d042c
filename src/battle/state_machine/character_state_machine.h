/*
 * Declares the animation machine of a single fighter and the registry that finds it by fighter.
 * The machine owns its states and passes each frame to the current one. The registry holds bare
 * pointers, so a machine must be taken out of it before it is destroyed.
 */
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "battle/state_machine/character_states.h"
#include "frame/mediators/mediators.h"

namespace Game::Systems::AI::StateMachine::inline Controllers {

/// One fighter's animation states, and which of them is the current one.
class StateMachine final : public IStateMachine, public Common::Mediators::IUpdatable {
 public:
  StateMachine(Game::Characters::ICharacter& character, ECharacterState defaultState);

  ECharacterState CurrentState() const override { return _currentState; }
  void Advance(ECharacterState state) override;
  void Update(float deltaTime) override { _states.at(_currentState)->Execute(_character, deltaTime); }

 private:
  Game::Characters::ICharacter& _character;
  // The one-shot states in here refer back to this machine, so it has to stay at one address.
  std::map<ECharacterState, std::unique_ptr<IState>> _states;
  ECharacterState _currentState;
};

/// Finds the machine of a fighter that is still in the battle.
class StateMachineStorage final : public IStateMachineStorage {
 public:
  void AddMachine(const Game::Characters::ICharacter& character, IStateMachine& machine) override;
  void RemoveMachine(const Game::Characters::ICharacter& character) override;
  IStateMachine* GetMachineByCharacter(const Game::Characters::ICharacter& character) const override;

 private:
  // Keyed by the fighter's address, so an entry must go before its fighter does.
  std::unordered_map<const Game::Characters::ICharacter*, IStateMachine*> _stateMachines;
};

}
