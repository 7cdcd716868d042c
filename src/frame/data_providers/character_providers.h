/*
 * Answers lookups about characters from tables held in memory. `SetupData` fills the tables once
 * through `LoadTexts`, and until then they are empty. The lists of available enemies need a second
 * step, `UpdateAvailable`, which must run after loading because it combines the roles with the
 * first stages. Getters hand out pointers and references into the providers' own members, so
 * callers must not outlive the provider with them.
 */
#pragma once

#include "frame/data_providers/character_data.h"
#include "frame/data_providers/data_provider.h"

namespace Common::DataProviders::inline Controllers {

/// The records and base parameters of heroes and enemies.
class CharacterDataProvider final : public ICharacterDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  // Null for a character without a record.
  const CharacterData* GetCharacterData(Character::ECharacterType characterType) const override {
    return _characters.Find(characterType);
  }
  const OrderedMap<Character::ECharacterType, CharacterData>& GetAllCharactersData() const override {
    return _characters;
  }
  // Looked up apart from the records, so a character can have a record and still get null here.
  const OrderedMap<Character::ECharacterParams, float>* GetCharacterParams(
      Character::ECharacterType characterType) const override {
    return _params.Find(characterType);
  }

 private:
  void LoadTexts() override;

  OrderedMap<Character::ECharacterType, CharacterData> _characters;
  OrderedMap<Character::ECharacterType, OrderedMap<Character::ECharacterParams, float>> _params;
};

/// The characters' roles. An enemy without a first chapter never appears.
class CharacterRoleDataProvider final : public ICharacterRoleDataProvider, public StageDataProvider {
 public:
  using StageDataProvider::StageDataProvider;

  // Not filtered by stage, unlike the two lists below.
  const std::vector<Character::ECharacterType>& Heroes() const override { return _roles.Heroes; }
  // The vector behind this reference is replaced on a stage update, so iterators into it must not
  // be kept across one.
  const std::vector<Character::ECharacterType>& AvailableDefault() const override { return _availableDefault; }
  const std::vector<Character::ECharacterType>& AvailableBosses() const override { return _availableBosses; }

 private:
  void LoadTexts() override;
  void UpdateAvailable(int stage) override;
  std::vector<Character::ECharacterType> AvailableOf(const std::vector<Character::ECharacterType>& enemies,
                                                     int stage) const;

  CharacterRoleData _roles;
  // The stage from which an enemy is available, that stage included.
  OrderedMap<Character::ECharacterType, int> _firstStages;
  std::vector<Character::ECharacterType> _availableDefault;
  std::vector<Character::ECharacterType> _availableBosses;
};

/// How the enemies' parameters grow with the chapters.
class EnemiesMultiplyDataProvider final : public IEnemiesMultiplyDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  bool IsContainsParam(Character::ECharacterParams param) const override { return _multipliers.Contains(param); }
  // An unlisted parameter gets 1, which leaves a multiplied value unchanged.
  float GetParamMultiply(Character::ECharacterParams param) const override { return _multipliers.ValueOr(param, 1); }

 private:
  void LoadTexts() override;

  OrderedMap<Character::ECharacterParams, float> _multipliers;
};

}
