/*
 * Stores the temporary changes to fighters' parameters and attack multipliers, one total for each
 * key. A fighter without an entry reads as unchanged, so it needs no registration first.
 */
#pragma once

#include <map>
#include <utility>

#include "battle/param/param.h"

namespace Game::Param::inline Controllers {

/// Sums the modifiers of each fighter. Nothing is clamped, so that removing a modifier undoes exactly what adding did.
class ParamModifiersStorage final : public IModifiersStorage {
 public:
  float GetParamsModifiers(const Characters::ICharacter& character,
                           Common::Character::ECharacterParams param) const override;
  float GetAttackModificator(const Characters::ICharacter& character) const override;
  void AddParamEffect(const Characters::ICharacter& character, Common::Character::ECharacterParams param,
                      float value) override;
  void RemoveParamEffect(const Characters::ICharacter& character, Common::Character::ECharacterParams param,
                         float value) override;
  void AddAttackEffect(const Characters::ICharacter& character, float value) override;
  void RemoveAttackEffect(const Characters::ICharacter& character, float value) override;

 private:
  // Holds only the change, not the parameter's value. Removing an effect lowers the sum but leaves
  // the entry in place.
  std::map<std::pair<const Characters::ICharacter*, Common::Character::ECharacterParams>, float> _paramsEffects;
  // Holds the whole multiplier, 1 plus the sum of the effects.
  std::map<const Characters::ICharacter*, float> _attackEffects;
};

}
