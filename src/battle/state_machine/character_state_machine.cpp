/*
 * Switches a fighter from one animation state to the next, and keeps a lookup from fighters to
 * their machines. One object per state is made up front and reused, so a switch only runs Exit on
 * the old state and Start on the new one. The one-shot states receive the machine itself, because
 * they advance it when their clip ends.
 */
#include "battle/state_machine/character_state_machine.h"

namespace Game::Systems::AI::StateMachine::inline Controllers {

using Game::Characters::ICharacter;

StateMachine::StateMachine(ICharacter& character, ECharacterState defaultState)
    : _character(character), _currentState(defaultState) {
  _states[ECharacterState::Walk] = std::make_unique<WalkState>();
  _states[ECharacterState::Idle] = std::make_unique<IdleState>();
  _states[ECharacterState::Attack] = std::make_unique<AttackState>(*this);
  _states[ECharacterState::TakeDamage] = std::make_unique<TakeDamageState>(*this);
  _states[ECharacterState::Die] = std::make_unique<DieState>();
  _states[ECharacterState::Win] = std::make_unique<WinState>();
  _states[ECharacterState::SkillAttack] = std::make_unique<SkillAttackState>(*this);
  _states[ECharacterState::SkillRoll] = std::make_unique<SkillRollState>();
  _states[ECharacterState::Respawn] = std::make_unique<RespawnState>();
  // Must follow the filling of the table, since `at` throws for a state that is not in it.
  _states.at(_currentState)->Start(_character);
}

void StateMachine::Advance(ECharacterState state) {
  _states.at(_currentState)->Exit(_character);
  // Set before Start, so that if Start itself advances the machine, the later state stays the
  // current one.
  _currentState = state;
  _states.at(_currentState)->Start(_character);
}

void StateMachineStorage::AddMachine(const ICharacter& character, IStateMachine& machine) {
  // A second machine for the same fighter replaces the first.
  _stateMachines[&character] = &machine;
}

void StateMachineStorage::RemoveMachine(const ICharacter& character) { _stateMachines.erase(&character); }

IStateMachine* StateMachineStorage::GetMachineByCharacter(const ICharacter& character) const {
  const auto found = _stateMachines.find(&character);
  return found == _stateMachines.end() ? nullptr : found->second;
}

}
