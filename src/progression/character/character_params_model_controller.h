/*
 * Declares a holder of parameter tables keyed by character type, with heroes, item bonuses and
 * enemies kept in separate maps. Readers get either a whole table or one value, and the bonus that
 * items give can be read apart through ItemParam. Enemy tables are asked for by type and stage.
 */
#pragma once

#include "frame/data_providers/character_data.h"
#include "platform/core/random.h"
#include "progression/character/character_initialize.h"

namespace Common::Character::inline Controllers {

/// Keeps the base parameters of every character, and what the equipped items add to each hero's.
class CharacterParamsModelController final : public ICharacterParamsModelController, public ICharacterParamsInitialize {
 public:
  CharacterParamsModelController(ICharactersItemsModelStorage& equipment,
                                 DataProviders::ICharacterDataProvider& characters,
                                 DataProviders::IEnemiesMultiplyDataProvider& growth, Random& random);

  std::optional<ParamTable> CharacterParams(ECharacterType characterType) const override;
  ParamTable GetEnemyParams(ECharacterType characterType, int stage) override;
  float CharacterParam(ECharacterType characterType, ECharacterParams param) const override;
  float ItemParam(ECharacterType characterType, ECharacterParams param) const override;

  // Looks at the hero tables alone, so bonuses or enemy tables do not count as data.
  bool HasData() const override { return !_heroesParams.empty(); }
  void Initialize() override;

 private:
  using CharacterTables = OrderedMap<ECharacterType, ParamTable>;

  void SumItemBonuses();

  // The four references are borrowed, so their targets must outlive this controller.
  ICharactersItemsModelStorage& _equipment;
  DataProviders::ICharacterDataProvider& _characters;
  DataProviders::IEnemiesMultiplyDataProvider& _growth;
  Random& _random;
  CharacterTables _heroesParams;
  CharacterTables _itemsParams;
  CharacterTables _enemiesParams;
  Subscriptions _subscriptions;
};

}
