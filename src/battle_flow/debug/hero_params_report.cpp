/*
 * Builds one line of text per parameter, taking the value from the combat calculator, from the
 * model plus modifiers, or from the model alone.
 */
#include "battle_flow/debug/hero_params_report.h"

#include "platform/core/texts.h"

namespace Game::Debug::inline Controllers {

using Common::Character::ECharacterParams;

std::string HeroParamsReport::Line(ECharacterParams param) const {
  const bool isOfBasicAttack = param == ECharacterParams::Damage || param == ECharacterParams::CritChance;
  // The two parameters of the basic attack get `Auto` after their name, as in `DamageAuto`.
  return Format(isOfBasicAttack ? "{0}Auto: {1}" : "{0}: {1}", param, Value(*_characters.Player(), param));
}

float HeroParamsReport::Value(const Characters::ICharacter& hero, ECharacterParams param) const {
  switch (param) {
    case ECharacterParams::HpRegen:
    case ECharacterParams::ResourceRegen: return hero.Model()[param] + _modifiers.GetParamsModifiers(hero, param);
    case ECharacterParams::Damage: return _calculator.CalculateDamage(hero, false);
    case ECharacterParams::CritChance: return _calculator.CalculateCritChance(hero);
    // Shown as a percentage: a calculated 0.25 becomes 25.
    case ECharacterParams::Armor: return _calculator.CalculateArmor(hero) * 100;
    case ECharacterParams::DodgeChance: return _calculator.CalculateEvade(hero);
    case ECharacterParams::AutoAttackCooldown:
    // Both cooldowns show the same calculated attack speed, not the cooldowns stored in the model.
    case ECharacterParams::TapAttackCooldown: return _calculator.CalculateAttackSpeed(hero);
    default: return hero.Model()[param];
  }
}

}
