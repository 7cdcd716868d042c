/*
 * Keeps running sums of the temporary changes to fighters. Removing adds the negated value, so the
 * caller must pass the same value it added.
 */
#include "battle/param/param_modifiers_storage.h"

namespace Game::Param::inline Controllers {

using Characters::ICharacter;
using Common::Character::ECharacterParams;

float ParamModifiersStorage::GetParamsModifiers(const ICharacter& character, ECharacterParams param) const {
  const auto found = _paramsEffects.find({&character, param});
  return found == _paramsEffects.end() ? 0 : found->second;
}

float ParamModifiersStorage::GetAttackModificator(const ICharacter& character) const {
  const auto found = _attackEffects.find(&character);
  // The neutral multiplier is 1. Effects add up instead of compounding: 0.5 and 0.25 give 1.75.
  return found == _attackEffects.end() ? 1 : found->second;
}

void ParamModifiersStorage::AddParamEffect(const ICharacter& character, ECharacterParams param, float value) {
  // A missing entry starts at 0, the neutral value for a sum.
  _paramsEffects[{&character, param}] += value;
}

void ParamModifiersStorage::RemoveParamEffect(const ICharacter& character, ECharacterParams param, float value) {
  AddParamEffect(character, param, -value);
}

void ParamModifiersStorage::AddAttackEffect(const ICharacter& character, float value) {
  // Read through the getter, because operator[] would start a missing entry at 0 instead of 1.
  const float multiplier = GetAttackModificator(character) + value;
  _attackEffects[&character] = multiplier;
}

void ParamModifiersStorage::RemoveAttackEffect(const ICharacter& character, float value) {
  AddAttackEffect(character, -value);
}

}
