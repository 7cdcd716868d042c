#pragma once

#include "battle/state_machine/state_machine.h"

namespace Game::Systems::AI::StateMachine::inline Interfaces {

/// One state of a fighter's machine: what it tells the animator when it begins and ends.
struct IState : Interface {
  virtual void Start(Game::Characters::ICharacter& character) = 0;
  virtual void Exit(Game::Characters::ICharacter&) {}
  /// Called every frame while the state is the current one.
  virtual void Execute(Game::Characters::ICharacter&, float /*deltaTime*/) {}
};

}

namespace Game::Systems::AI::StateMachine::inline Controllers {

/// Walks until told otherwise.
struct WalkState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
};

/// Stands ready until told otherwise.
struct IdleState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
};

/// A state that plays a clip once, after which the fighter stands or walks as it did before.
class OneShotState : public IState {
 public:
  explicit OneShotState(IStateMachine& machine) : _machine(machine) {}

 protected:
  void Play(Game::Characters::ICharacter& character, Game::Characters::EAnimationType animation);

 private:
  IStateMachine& _machine;
};

/// Plays one basic attack.
struct AttackState final : OneShotState {
  using OneShotState::OneShotState;
  void Start(Game::Characters::ICharacter& character) override;
};

/// Flinches at a hit.
struct TakeDamageState final : OneShotState {
  using OneShotState::OneShotState;
  void Start(Game::Characters::ICharacter& character) override;
};

/// Plays one cast.
struct SkillAttackState final : OneShotState {
  using OneShotState::OneShotState;
  void Start(Game::Characters::ICharacter& character) override;
};

/// Falls, and reports the death when the clip has ended.
struct DieState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
};

/// An enemy that has felled the hero. It has no clip of its own.
struct WinState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
};

/// Holds the casting pose for as long as a skill keeps the fighter in this state.
struct SkillRollState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
  void Exit(Game::Characters::ICharacter& character) override;
};

/// Stands the fallen hero up.
struct RespawnState final : IState {
  void Start(Game::Characters::ICharacter& character) override;
};

}
