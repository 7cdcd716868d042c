/*
 * Builds parameter tables for heroes and enemies from the configuration. Initialize sorts the base
 * tables by team and sums the item bonuses for each hero; equipment events repeat that sum, so a
 * hero's table is just base plus bonus. Enemy tables are made at each request from the base, the
 * stage and a random attack rhythm. Until Initialize has run, there are no hero tables to sum for.
 */
#include "progression/character/character_params_model_controller.h"

namespace Common::Character::inline Controllers {
namespace {

/// Stands in for a base value of 0, which a percentage could not raise.
constexpr float PercentBaseFallback = 10;
// A cooldown of 2 comes out between 1.9 and 2.1.
constexpr float MinAttackRhythm = 0.95f;
constexpr float MaxAttackRhythm = 1.05f;

float ItemBonus(const ParamTable& base, ECharacterParams param, float value) {
  if (!IsPercentParam(param)) return value;

  // A percentage is taken of the base: 10 on an armor of 20 adds 2, and on an armor of 0 adds 1.
  const float baseValue = base.ValueOr(param);
  return (baseValue == 0 ? PercentBaseFallback : baseValue) * value / 100;
}

void FillHealth(ParamTable& params) { params[ECharacterParams::Hp] = params.ValueOr(ECharacterParams::MaxHp); }

}

CharacterParamsModelController::CharacterParamsModelController(ICharactersItemsModelStorage& equipment,
                                                               DataProviders::ICharacterDataProvider& characters,
                                                               DataProviders::IEnemiesMultiplyDataProvider& growth,
                                                               Random& random)
    : _equipment(equipment), _characters(characters), _growth(growth), _random(random) {
  _subscriptions += equipment.OnAddItem.Subscribe([this](const auto&) { SumItemBonuses(); });
  // An exchange of items raises both events, so the sum is made twice with the same result.
  _subscriptions += equipment.OnRemoveItem.Subscribe([this](const auto&) { SumItemBonuses(); });
}

void CharacterParamsModelController::Initialize() {
  for (const auto& [type, character] : _characters.GetAllCharactersData()) {
    const ParamTable* params = _characters.GetCharacterParams(type);
    CharacterTables& tables =
        character.Team == Game::Characters::ECharacterTeam::Enemy ? _enemiesParams : _heroesParams;
    // A character without configured parameters gets an empty table, so later lookups still find
    // it.
    tables[type] = params ? *params : ParamTable{};
  }
  // Comes after the loop, since the bonuses are computed per hero against its base table.
  SumItemBonuses();
}

std::optional<ParamTable> CharacterParamsModelController::CharacterParams(ECharacterType characterType) const {
  const ParamTable* base = _heroesParams.Find(characterType);
  if (!base) return std::nullopt;

  ParamTable params;
  for (const auto& [param, value] : *base) params[param] = value + ItemParam(characterType, param);
  params[ECharacterParams::Resource] = 0;
  // Must follow the loop, so that health includes the bonus to MaxHp.
  FillHealth(params);
  return params;
}

ParamTable CharacterParamsModelController::GetEnemyParams(ECharacterType characterType, int stage) {
  const ParamTable* base = _enemiesParams.Find(characterType);
  if (!base) return {};

  ParamTable params;
  for (const auto& [param, value] : *base) {
    const bool grows = stage > 1 && _growth.IsContainsParam(param);
    // Growth is linear: 100 with a multiplier of 0.1 is 120 at stage 3.
    params[param] = grows ? value + static_cast<float>(stage - 1) * value * _growth.GetParamMultiply(param) : value;
  }
  params[ECharacterParams::AutoAttackCooldown] *= _random.Range(MinAttackRhythm, MaxAttackRhythm);
  FillHealth(params);
  return params;
}

float CharacterParamsModelController::CharacterParam(ECharacterType characterType, ECharacterParams param) const {
  const ParamTable* base = _heroesParams.Find(characterType);
  return base ? base->ValueOr(param) : 0;
}

float CharacterParamsModelController::ItemParam(ECharacterType characterType, ECharacterParams param) const {
  const ParamTable* bonuses = _itemsParams.Find(characterType);
  return bonuses ? bonuses->ValueOr(param) : 0;
}

// Summed anew at each change, so that taking an item off leaves no rounding error behind.
void CharacterParamsModelController::SumItemBonuses() {
  for (const auto& [hero, base] : _heroesParams) {
    // Cleared first, or each pass would add to the old sum.
    ParamTable& bonuses = _itemsParams[hero] = {};
    for (const Item::ItemPtr& item : _equipment.CharacterItems()) {
      for (const auto& [param, value] : item->ItemParams) bonuses[param] += ItemBonus(base, param, value);
    }
  }
}

}
