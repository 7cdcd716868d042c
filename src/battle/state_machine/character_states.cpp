/*
 * Turns each state of a fighter into calls on its animator. Walking and standing set the Idle
 * flag; a one-shot state fires a trigger and afterwards reads that flag to choose the next state.
 * The flag therefore outlives the state that set it, and a fighter hit while walking walks on.
 */
#include "battle/state_machine/character_states.h"

namespace Game::Systems::AI::StateMachine::inline Controllers {

using Game::Characters::EAnimationType;
using Game::Characters::ICharacter;

void WalkState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  character.AnimatorController().SetBool(EAnimationType::Idle, false);
}

void IdleState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  character.AnimatorController().SetBool(EAnimationType::Idle, true);
}

void OneShotState::Play(ICharacter& character, EAnimationType animation) {
  auto& animator = character.AnimatorController();
  // The callback refers to this state and to the animator, so both must outlive the clip.
  animator.SetTrigger(animation, [this, &animator] {
    _machine.Advance(animator.GetBool(EAnimationType::Idle) ? ECharacterState::Idle : ECharacterState::Walk);
  });
}

// The speed is left alone: the hero's automatic attack has just fitted it to the attack interval.
void AttackState::Start(ICharacter& character) { Play(character, EAnimationType::Attack); }

void TakeDamageState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  Play(character, EAnimationType::TakeDamage);
}

void SkillAttackState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  Play(character, EAnimationType::SkillAttack);
}

void DieState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  // Among these states only RespawnState clears this flag again.
  character.AnimatorController().SetBool(EAnimationType::Die, true, [&character] { character.Dispose(); });
}

// Leaves the flags alone, so Idle still says whether the fighter stands or walks.
void WinState::Start(ICharacter& character) { character.AnimatorController().SetSpeed(1); }

void SkillRollState::Start(ICharacter& character) {
  // No clip end leads out of this state: the machine must be advanced from outside, and Exit then
  // clears the flag.
  character.AnimatorController().SetBool(EAnimationType::SkillRoll, true);
}

void SkillRollState::Exit(ICharacter& character) {
  character.AnimatorController().SetBool(EAnimationType::SkillRoll, false);
}

void RespawnState::Start(ICharacter& character) {
  character.AnimatorController().SetSpeed(1);
  // Without a callback nothing follows by itself, and the machine stays in Respawn until it is
  // advanced.
  character.AnimatorController().SetTrigger(EAnimationType::Respawn, nullptr);
  character.AnimatorController().SetBool(EAnimationType::Die, false);
}

}
