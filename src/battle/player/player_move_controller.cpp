/*
 * Sets the hero's walking or idle state when the phase changes, and turns the hero on every frame.
 * Two tests sort the phases into walking and standing, and a phase in neither leaves the state as
 * it was.
 */
#include "battle/player/player_move_controller.h"

#include "battle/characters/facing.h"

namespace Game::Player::inline Controllers {

using Characters::ICharacter;
using Systems::AI::StateMachine::ECharacterState;
using WorldState::EWorldState;

namespace {

constexpr float WalkingTurnShare = 0.2f;
constexpr float FightingTurnShare = 0.05f;

// No phase may be in both this set and the standing one, or `Follow` would advance the state
// twice. So `ChestWalk` walks and `Chest` stands.
bool IsWalkingPhase(EWorldState phase) {
  return phase == EWorldState::PlayNotify || phase == EWorldState::BattleWalk || phase == EWorldState::ChestWalk;
}

bool IsStandingPhase(EWorldState phase) {
  return phase == EWorldState::EndGame || phase == EWorldState::Battle || phase == EWorldState::Chest;
}

}

PlayerMoveController::PlayerMoveController(Characters::ICharacterStorage& characters,
                                           WorldState::IWorldStateProxyController& world,
                                           Systems::AI::StateMachine::IStateMachineStorage& machines)
    : _characters(characters), _world(world), _machines(machines) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); });
}

void PlayerMoveController::Update(float) {
  // Unlike `Follow`, this does not ask for a living hero, so a fallen one is still turned.
  ICharacter* hero = _characters.Player();
  if (!hero) return;

  const EWorldState phase = _world.CurrentState();
  if (IsWalkingPhase(phase)) Characters::TurnForward(*hero, WalkingTurnShare);
  if (phase == EWorldState::Battle) Characters::TurnTowardsTarget(*hero, FightingTurnShare);
}

void PlayerMoveController::Follow(EWorldState phase) {
  // A phase change must not make a fallen hero walk or stand idle, so only a living one goes on.
  const ICharacter* hero = _characters.LivingPlayer();
  if (!hero) return;

  if (IsWalkingPhase(phase)) _machines.Advance(*hero, ECharacterState::Walk);
  if (IsStandingPhase(phase)) _machines.Advance(*hero, ECharacterState::Idle);
}

}
