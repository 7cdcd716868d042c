/*
 * Keeps the equipped items in two forms: models in memory for use, and records that are written to
 * storage. The model storage passes each change on to the record storage through an interface. At
 * start-up the flow is reversed, and the models are rebuilt from the records.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "progression/character/character_initialize.h"

namespace Common::Character::inline Controllers {

/// Saves the seed records of the equipped items.
class CharacterItemsDataStorage final : public ICharacterItemsStorage,
                                        public ICharacterItemsInitialize,
                                        public DataStorage::RecordStorage<Item::ItemDataList> {
 public:
  CharacterItemsDataStorage() : RecordStorage("CharacterItemsStorage") {}

  void AddItemData(Item::ItemDataPtr itemData) override;
  void RemoveItemData(const Item::ItemDataPtr& itemData) override;
  void ChangeItemData(const Item::ItemDataPtr& oldData, Item::ItemDataPtr newData) override;

  bool HasData() const override { return HasRecord(); }
  // The live list, not a copy, so later changes show through it.
  const Item::ItemDataList& ItemDatas() const override { return Record(); }
  // A new player starts with nothing equipped.
  void SetupDefaultValues() override { Adopt({}); }
};

/// Holds the equipped items, and keeps their saved records in step.
class CharactersItemsModelStorage final : public ICharactersItemsModelStorage, public ICharacterItemsModelInitialize {
 public:
  explicit CharactersItemsModelStorage(ICharacterItemsStorage& records) : _records(records) {}

  const Item::ItemList& CharacterItems() const override { return _characterItems; }
  void AddItem(Item::ItemPtr itemModel) override;
  void RemoveItem(Item::ItemPtr itemModel) override;
  void ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) override;

  void SetupItemModels(Item::ItemList models) override;

 private:
  // Not owned, and must outlive this storage.
  ICharacterItemsStorage& _records;
  Item::ItemList _characterItems;
};

}
