#pragma once

#include "battle/attack/attack_enums.h"
#include "battle/characters/character.h"
#include "battle/damage_text/damage_text_enums.h"

namespace Game::Attack::inline Interfaces {

/// The basic attack of any fighter.
struct IAttackController : Interface {
  /// Raised with the attacker as the attack begins, whether or not it will land.
  Event<EAttackDirection, Characters::ICharacter&> OnAttack;

  virtual void Attack(Characters::ICharacter& from, Characters::ICharacter* to, EAttackDirection direction) = 0;
};

struct IDelayActionController : Interface {
  /// Runs the action after `delay` seconds of game time, and never before the next frame.
  virtual void DelayBeforeAction(float delay, Action action) = 0;
};

/// Applies all damage and decides deaths. A missing or dead victim is ignored.
struct ITakeDamageController : Interface {
  /// The kind of attack, the attacker, the victim and whether the hit was critical.
  Event<EAttackDirection, Characters::ICharacter&, Characters::ICharacter&, bool> OnCharacterTakeDamage;
  /// The attacker, the victim and the damage after armour.
  Event<Characters::ICharacter&, Characters::ICharacter&, float> OnHit;
  /// Raised as health reaches 0, before the other two events of the same hit.
  Event<Characters::ICharacter&> OnCharacterDie;

  /// A basic hit: rolls for a critical hit and for evasion, then applies the attack multiplier and armour.
  virtual void TakeDamage(Characters::ICharacter& from, Characters::ICharacter* to, EAttackDirection direction) = 0;
  /// A skill's hit: only armour is applied. With `isChangeState` the victim flinches, whatever it was doing.
  virtual void TakeDamage(Characters::ICharacter& from, Characters::ICharacter* to, float damage,
                          DamageText::EDamageType damageType, bool isChangeState, EAttackDirection direction) = 0;
  /// A raw loss of health: no armour, no text and no event but the death.
  virtual void TakeDamage(Characters::ICharacter* to, float damage) = 0;
};

}
