/*
 * Declares the damage controller and its ways in: a basic hit whose damage is calculated, a hit
 * with given damage, and a loss of health that has no attacker. They differ in the rolls, armor
 * and announcements they apply, and share the private steps for the wound itself. The fields are
 * references to services, and health stays in the victim's own model.
 */
#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/damage_text/damage_text.h"
#include "battle/param/param.h"
#include "battle/state_machine/state_machine.h"
#include "platform/core/random.h"

namespace Game::Attack::inline Controllers {

/// The one place where fighters lose health to damage, flinch and die.
class TakeDamageController final : public ITakeDamageController {
 public:
  TakeDamageController(Characters::ICharacterStorage& characters,
                       Systems::AI::StateMachine::IStateMachineStorage& machines,
                       Param::IParamsCalculatorController& calculator, DamageText::IDamageTextController& texts,
                       Random& random)
      : _characters(characters), _machines(machines), _calculator(calculator), _texts(texts), _random(random) {}

  void TakeDamage(Characters::ICharacter& from, Characters::ICharacter* to, EAttackDirection direction) override;
  // The damage is given before armor. Neither evasion nor a crit is rolled, and damageType alone
  // decides whether listeners hear of a critical hit.
  void TakeDamage(Characters::ICharacter& from, Characters::ICharacter* to, float damage,
                  DamageText::EDamageType damageType, bool isChangeState, EAttackDirection direction) override;
  // Skips armor, the damage text and the hit events, but can still kill.
  void TakeDamage(Characters::ICharacter* to, float damage) override;

 private:
  float AfterArmor(float damage, const Characters::ICharacter& victim) const;
  Systems::AI::StateMachine::ECharacterState StateOf(const Characters::ICharacter& character) const;
  // Reads the victim's current state, so it must be asked before Wound changes it.
  bool FlinchesAtBasicHit(const Characters::ICharacter& victim) const;
  /// Takes the health and tells whether that was lethal.
  bool Wound(Characters::ICharacter& victim, float damage, bool flinch);
  void Announce(Characters::ICharacter& from, Characters::ICharacter& to, float damage,
                DamageText::EDamageType damageType, EAttackDirection direction);

  Characters::ICharacterStorage& _characters;
  Systems::AI::StateMachine::IStateMachineStorage& _machines;
  Param::IParamsCalculatorController& _calculator;
  DamageText::IDamageTextController& _texts;
  Random& _random;
};

}
