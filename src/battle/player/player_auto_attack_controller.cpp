/*
 * Runs the hero's automatic attack as a countdown: events of the fight restart it, and each frame
 * runs it down until an attack falls due. The class keeps no timer of its own but passes the hero
 * to the shared timing functions. When the time is up, it sets the animation's speed, moves the
 * state machine and then attacks.
 */
#include "battle/player/player_auto_attack_controller.h"

#include "battle/attack/attack_timing.h"

namespace Game::Player::inline Controllers {

using Characters::ICharacter;
using WorldState::EWorldState;

PlayerAutoAttackController::PlayerAutoAttackController(Characters::ICharacterStorage& characters,
                                                       Attack::IAttackController& attacks,
                                                       Systems::AI::StateMachine::IStateMachineStorage& machines,
                                                       WorldState::IWorldStateProxyController& world,
                                                       InputPlayer::IInputBlockController& locks,
                                                       Param::IParamsCalculatorController& calculator,
                                                       Skills::ISkillExecutor& skills)
    : _characters(characters),
      _attacks(attacks),
      _machines(machines),
      _world(world),
      _locks(locks),
      _calculator(calculator) {
  // The direction is ignored, so an attack of any direction puts off the next automatic one.
  _subscriptions += attacks.OnAttack.Subscribe([this](Attack::EAttackDirection, ICharacter& attacker) {
    if (!attacker.IsEnemy()) RestartCooldown(attacker);
  });
  // Checking `LivingPlayer` also guards the dereference of `Player` after it.
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::Battle && _characters.LivingPlayer()) RestartCooldown(*_characters.Player());
  });
  // Time run down before a lock does not count once attacks are allowed again. If no hero lives,
  // the comparison with null matches nobody.
  _subscriptions += locks.OnAutoAttackInput.Subscribe([this](ICharacter& character, bool isAllowed) {
    if (isAllowed && &character == _characters.LivingPlayer()) RestartCooldown(character);
  });
  _subscriptions += skills.OnSkillUse.Subscribe([this](Common::Skill::ESkillType, ICharacter& caster) {
    if (!caster.IsEnemy()) RestartCooldown(caster);
  });
}

void PlayerAutoAttackController::Update(float deltaTime) {
  if (_world.CurrentState() != EWorldState::Battle) return;
  ICharacter* hero = _characters.LivingPlayer();
  // Returning before the countdown makes it pause rather than run on: a hero that loses its target
  // with half a second left still has that half second when it gets another, unless an event
  // restarts it.
  if (!hero || !hero->LivingTarget() || !_locks.GetAutoAttackState(*hero)) return;

  if (!Attack::CountDownToAttack(*hero, deltaTime)) return;

  // The speed comes before the change of state, so that the attack animation starts at the right
  // pace.
  hero->AnimatorController().SetSpeed(Attack::AttackAnimationSpeed(*hero, _calculator.CalculateAttackSpeed(*hero)));
  _machines.Advance(*hero, Systems::AI::StateMachine::ECharacterState::Attack);
  _attacks.Attack(*hero, hero->Target(), Attack::EAttackDirection::Auto);
}

void PlayerAutoAttackController::RestartCooldown(ICharacter& hero) { Attack::RestartAttackCooldown(hero, _calculator); }

}
