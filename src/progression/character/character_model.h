/*
 * Holds one fighter's parameter values, answers reads from them and announces each write.
 */
#pragma once

#include <utility>

#include "progression/character/character.h"

namespace Common::Character::inline Data {

/// The live parameter table of one character in battle.
class CharacterModel final : public ICharacterModel {
 public:
  explicit CharacterModel(ParamTable params) : _params(std::move(params)) {}

  // A table without Hp reads as 0, so its character counts as dead.
  bool IsAlive() const override { return (*this)[ECharacterParams::Hp] > 0; }
  float operator[](ECharacterParams param) const override { return _params.ValueOr(param); }
  const ParamTable& Values() const override { return _params; }

  void SetParamValue(ECharacterParams param, float value) override {
    _params[param] = value;
    // Raised after the store, and also when the value is unchanged.
    OnChangeParam.Raise(param, value);
  }

 private:
  ParamTable _params;
};

}
