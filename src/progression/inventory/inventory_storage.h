#pragma once

#include "frame/data_storage/record_storage.h"
#include "progression/inventory/inventory.h"

namespace Common::Inventory::inline Controllers {

/// Keeps the unequipped items sorted, and saves their seed records in the same order.
class InventoryStorage final : public IInventoryStorage,
                               public IInventoryInitialize,
                               public IInventorySortedSetup,
                               public DataStorage::RecordStorage<Item::ItemDataList> {
 public:
  InventoryStorage() : RecordStorage("InventoryStorage") {}

  const Item::ItemList& InventoryItems() const override { return _items; }
  void AddItem(Item::ItemPtr item) override;
  void RemoveItem(Item::ItemPtr item) override;
  void ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) override;
  void ClearItems() override;

  bool HasData() const override { return !Record().empty(); }
  const Item::ItemDataList& Data() const override { return Record(); }
  void SetupDatas(Item::ItemList models) override;

  void SetupSortedItems(Item::ItemList sorted) override;

 private:
  void SortAndSave();
  void SaveItems();

  Item::ItemList _items;
  /// Records that the configuration cannot turn into items. They stay in the save, after the others, for a
  /// configuration that can.
  Item::ItemDataList _unbuilt;
};

}
