/*
 * Declares the controller that times a basic attack and passes its outcome on to damage, sound and
 * effects. Callers use Attack alone. The private steps run later, from the delayed action: Strike
 * first, then either Shoot or HitInMelee.
 */
#pragma once

#include "battle/attack/attack.h"
#include "battle/effects/effects.h"
#include "battle/param/param.h"
#include "battle/shells/shells.h"
#include "frame/sound/sound.h"

namespace Game::Attack::inline Controllers {

/// Carries a basic attack from its wind-up to the hit, in melee or by projectile.
class AttackController final : public IAttackController {
 public:
  AttackController(ITakeDamageController& damage, IDelayActionController& delays,
                   Param::IParamsCalculatorController& calculator, Shells::IShellFactory& shells,
                   Effects::IEffectsFactory& effects, Common::Sound::ISoundController& sound)
      : _damage(damage), _delays(delays), _calculator(calculator), _shells(shells), _effects(effects), _sound(sound) {}

  // With a null target the event is still raised and the wait still runs, but no blow follows.
  void Attack(Characters::ICharacter& from, Characters::ICharacter* to, EAttackDirection direction) override;

 private:
  // Expects a target that is alive at the end of the wind-up, which Attack checks.
  void Strike(Characters::ICharacter& from, Characters::ICharacter& to, EAttackDirection direction);
  void Shoot(Characters::ICharacter& from, Characters::ICharacter& to, EAttackDirection direction);
  void HitInMelee(Characters::ICharacter& from, Characters::ICharacter& to, EAttackDirection direction);
  void ShowEffect(Effects::EEffectsType type, const Characters::ICharacter& on);

  // The services are not owned and must outlive this controller.
  ITakeDamageController& _damage;
  IDelayActionController& _delays;
  Param::IParamsCalculatorController& _calculator;
  Shells::IShellFactory& _shells;
  Effects::IEffectsFactory& _effects;
  Common::Sound::ISoundController& _sound;
};

}
