/*
 * Holds the item list in memory and rewrites the saved records from it after each change. Adding,
 * removing and swapping sort first, then save, then raise their event, so listeners meet a list
 * that is already in order and stored.
 */
#include "progression/inventory/inventory_storage.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/lists.h"

namespace Common::Inventory::inline Controllers {
namespace {

// Rarity decides and level only breaks ties, so an Epic of level 1 comes before a Rare of level 9.
bool IsBetter(const Item::ItemPtr& a, const Item::ItemPtr& b) {
  return std::pair(a->ItemData->Rarity, a->ItemData->ItemLv) > std::pair(b->ItemData->Rarity, b->ItemData->ItemLv);
}

}

void InventoryStorage::AddItem(Item::ItemPtr item) {
  if (!item) return;

  _items.push_back(item);
  SortAndSave();
  OnItemAdd.Raise(item);
}

void InventoryStorage::RemoveItem(Item::ItemPtr item) {
  RemoveFirst(_items, item);
  SortAndSave();
  OnItemRemoved.Raise(item);
}

void InventoryStorage::ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) {
  const int index = IndexOf(_items, old);
  if (index < 0) return;

  _items[index] = newItem;
  SortAndSave();
  OnItemSwap.Raise(old, newItem);
}

void InventoryStorage::ClearItems() {
  // The list is emptied before the events, so a listener that adds an item does not disturb this
  // loop.
  const Item::ItemList removed = std::exchange(_items, {});
  _unbuilt.clear();
  SaveItems();
  for (const Item::ItemPtr& item : removed) OnItemRemoved.Raise(item);
}

void InventoryStorage::SetupDatas(Item::ItemList models) {
  _items = std::move(models);

  std::set<Item::ItemDataPtr> built;
  // Records are compared by pointer, so the models must hold the very records that were loaded.
  for (const Item::ItemPtr& item : _items) built.insert(item->ItemData);
  _unbuilt = Record();
  std::erase_if(_unbuilt, [&](const Item::ItemDataPtr& record) { return !record || built.contains(record); });
}

void InventoryStorage::SetupSortedItems(Item::ItemList sorted) {
  _items = std::move(sorted);
  SaveItems();
}

void InventoryStorage::SortAndSave() {
  std::ranges::stable_sort(_items, IsBetter);
  SaveItems();
}

void InventoryStorage::SaveItems() {
  Item::ItemDataList& records = Record();
  records.clear();
  for (const Item::ItemPtr& item : _items) records.push_back(item->ItemData);
  records.insert(records.end(), _unbuilt.begin(), _unbuilt.end());
  Save();
}

}
