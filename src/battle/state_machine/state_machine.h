#pragma once

#include "battle/characters/character.h"
#include "battle/state_machine/state_machine_enums.h"

namespace Game::Systems::AI::StateMachine::inline Interfaces {

/// Which animation a fighter plays. It decides nothing about combat.
struct IStateMachine : Interface {
  virtual ECharacterState CurrentState() const = 0;
  /// Advancing to the current state restarts it.
  virtual void Advance(ECharacterState state) = 0;
};

struct IStateMachineStorage : Interface {
  virtual void AddMachine(const Game::Characters::ICharacter& character, IStateMachine& machine) = 0;
  virtual void RemoveMachine(const Game::Characters::ICharacter& character) = 0;
  /// Null for an enemy that has been removed.
  virtual IStateMachine* GetMachineByCharacter(const Game::Characters::ICharacter& character) const = 0;

  /// Advances the fighter's machine, if it still has one.
  void Advance(const Game::Characters::ICharacter& character, ECharacterState state) const {
    if (IStateMachine* machine = GetMachineByCharacter(character)) machine->Advance(state);
  }
};

}
