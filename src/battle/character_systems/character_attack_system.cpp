/*
 * Makes enemies attack on a timer while the world is in battle. Update runs down the cooldown kept
 * in each available enemy's model. When it is over, the system orders the attack, moves the enemy
 * to the Attack state and starts the wait again.
 */
#include "battle/character_systems/character_attack_system.h"

#include "battle/attack/attack_timing.h"

namespace Game::Systems::Characters::inline Controllers {

using Game::Characters::ICharacter;

CharacterAttackSystem::CharacterAttackSystem(Game::Characters::ICharacterStorage& characters,
                                             Attack::IAttackController& attacks,
                                             AI::StateMachine::IStateMachineStorage& machines,
                                             WorldState::IWorldStateProxyController& world,
                                             InputPlayer::IInputBlockController& locks,
                                             Param::IParamsCalculatorController& calculator)
    : _characters(characters),
      _attacks(attacks),
      _machines(machines),
      _world(world),
      _locks(locks),
      _calculator(calculator) {
  // Permission to attack starts a full wait, so whatever was left of an earlier cooldown does not
  // count.
  _subscriptions += locks.OnAutoAttackInput.Subscribe([this](ICharacter& character, bool isAllowed) {
    if (isAllowed && character.IsEnemy()) RestartCooldown(character);
  });
}

void CharacterAttackSystem::Update(float deltaTime) {
  if (_world.CurrentState() != WorldState::EWorldState::Battle) return;

  for (ICharacter* enemy : _characters.AvailableEnemies()) {
    // A blocked enemy, or one without a living target, keeps its cooldown as it stands.
    if (!_locks.GetAutoAttackState(*enemy) || !enemy->LivingTarget()) continue;

    // With 0.02 s left and a frame of 0.03 s, the cooldown falls to -0.01 and the attack is due.
    if (!Attack::CountDownToAttack(*enemy, deltaTime)) continue;

    _attacks.Attack(*enemy, enemy->Target(), Attack::EAttackDirection::Auto);
    _machines.Advance(*enemy, AI::StateMachine::ECharacterState::Attack);
    RestartCooldown(*enemy);
  }
}

void CharacterAttackSystem::RestartCooldown(ICharacter& enemy) { Attack::RestartAttackCooldown(enemy, _calculator); }

}
