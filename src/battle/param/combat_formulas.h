#pragma once

#include <algorithm>

#include "platform/core/random.h"
#include "progression/character/character.h"

namespace Game::Param {

/// The roll runs from 1 to 99, so a chance of 99 percent is already certain.
inline bool RollChance(Random& random, float percent) { return percent >= static_cast<float>(random.Range(1, 100)); }

/// Neither armour above 100 percent nor a debuff that takes damage below 0 may turn a hit into a heal.
inline float AfterArmor(float damage, float absorbedShare) {
  return damage <= 0 ? 0 : std::max(damage - damage * absorbedShare, 0.0f);
}

/// Adds to a parameter, keeping it between 0 and the parameter that is its maximum.
inline void AddWithin(Common::Character::ICharacterModel& model, Common::Character::ECharacterParams param,
                      Common::Character::ECharacterParams maximum, float amount) {
  model.SetParamValue(param, std::max(std::min(model[param] + amount, model[maximum]), 0.0f));
}

}
