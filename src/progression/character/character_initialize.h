#pragma once

#include <optional>
#include <vector>

#include "platform/core/record.h"
#include "progression/character/character.h"

namespace Common::Character {

inline namespace Data {

struct CharacterStoreData {
  ECharacterType SelectedCharacter = ECharacterType::Archer;
  std::vector<ECharacterType> BoughtCharacters;

  RECORD_FIELDS(SelectedCharacter, BoughtCharacters);
};

/// One hero's skill choices. Both fields are absent until the first choice.
struct CharacterSkillsData {
  std::optional<Loadout> CharacterSkills;
  std::optional<SkillAlternatives> CharacterSelectorSkills;

  RECORD_FIELDS(CharacterSkills, CharacterSelectorSkills);
};

using CharacterSkillsTable = OrderedMap<ECharacterType, CharacterSkillsData>;

}

/// The feature's stores as its start-up step sees them. Setting one up raises nothing and saves nothing.
inline namespace Interfaces {

struct ICharacterDataStorageInitialize : Interface {
  virtual bool HasData() const = 0;
  /// Adopts the record. A loaded one takes from it only what it needs to have a hero to play.
  virtual void SetupDefaultValues(CharacterStoreData characterStoreData) = 0;
};

struct ICharacterParamsInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual void Initialize() = 0;
};

struct ICharacterItemsModelInitialize : Interface {
  virtual void SetupItemModels(Item::ItemList models) = 0;
};

/// The saved seed records of the equipped items.
struct ICharacterItemsStorage : Interface {
  virtual void AddItemData(Item::ItemDataPtr itemData) = 0;
  virtual void RemoveItemData(const Item::ItemDataPtr& itemData) = 0;
  virtual void ChangeItemData(const Item::ItemDataPtr& oldData, Item::ItemDataPtr newData) = 0;
};

struct ICharacterItemsInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const Item::ItemDataList& ItemDatas() const = 0;
  virtual void SetupDefaultValues() = 0;
};

struct ICharacterSkillDataStorageInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual void SetupData(CharacterSkillsTable data) = 0;
};

struct ICharacterInitialize : Interface {};

}

}
