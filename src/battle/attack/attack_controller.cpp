/*
 * Turns an attack order into a blow that lands later. Attack raises its event at once and
 * schedules Strike for the end of the wind-up. Strike then chooses melee or a projectile by the
 * attacker's shell type. Both paths end in the damage controller, at once in melee but only on
 * arrival for a projectile.
 */
#include "battle/attack/attack_controller.h"

#include "battle/attack/attack_timing.h"

namespace Game::Attack::inline Controllers {

using Characters::ICharacter;

void AttackController::Attack(ICharacter& from, ICharacter* to, EAttackDirection direction) {
  OnAttack.Raise(direction, from);

  const float windUp =
      from.CharacterStaticData().DefaultValues.ValueOr(Common::Character::ECharacterParams::DelayBeforeAttack);
  // A 1 s clip that must fit a 0.5 s interval plays twice as fast, so a wind-up of 0.4 s becomes
  // 0.2 s.
  const float delay = windUp / AttackAnimationSpeed(from, _calculator.CalculateAttackSpeed(from));
  // The blow lands even if the attacker has fallen meanwhile.
  _delays.DelayBeforeAction(delay, [this, &from, to, direction] {
    // The target is checked when the wait ends, because it may have died during the wind-up.
    if (to && to->IsAlive()) Strike(from, *to, direction);
  });
}

void AttackController::Strike(ICharacter& from, ICharacter& to, EAttackDirection direction) {
  const Characters::CharacterStaticData& attacker = from.CharacterStaticData();
  if (!from.IsEnemy()) _sound.PlayClip(attacker.Sound);

  if (attacker.ShellType == Shells::EShellType::None) {
    HitInMelee(from, to, direction);
  } else {
    Shoot(from, to, direction);
  }
  ShowEffect(attacker.AttackEffect, from);
}

void AttackController::Shoot(ICharacter& from, ICharacter& to, EAttackDirection direction) {
  // A shot starts from the attacker's view, which is null once an enemy's corpse has been cleared
  // away.
  if (!from.CharacterView()) return;

  Shells::IShellController& shell = _shells.TakeShell(from.CharacterStaticData().ShellType);
  // Both fighters may be captured by reference because they stay valid until the scene ends, even
  // after death.
  const auto arrive = [this, &from, &to, &shell, direction] {
    if (!from.IsEnemy()) _sound.PlayClip(shell.Sound());
    ShowEffect(shell.EffectType(), to);
    _damage.TakeDamage(from, &to, direction);
  };
  shell.Shoot(&from.CharacterView()->ShellSpawnPoint, &to.CharacterView()->TakeDamageTransform, arrive, std::nullopt);
}

void AttackController::HitInMelee(ICharacter& from, ICharacter& to, EAttackDirection direction) {
  if (to.IsEnemy()) _sound.PlayClip(Common::Sound::ESound::Hit);
  ShowEffect(Effects::EEffectsType::Hit, to);
  _damage.TakeDamage(from, &to, direction);
}

void AttackController::ShowEffect(Effects::EEffectsType type, const ICharacter& on) {
  if (Effects::IEffectController* effect = _effects.TakeEffect(type)) {
    effect->StartEffect(std::nullopt, on.CharacterView());
  }
}

}
