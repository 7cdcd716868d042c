/*
 * Changes the equipped items in step with their saved records. Each change goes first to the list
 * in memory, then to the saved record and only then to listeners, so a listener that reads the
 * list finds it complete. Removing or changing an item that is not there does nothing.
 */
#include "progression/character/character_items_storage.h"

#include <algorithm>
#include <utility>

#include "platform/core/lists.h"

namespace Common::Character::inline Controllers {

void CharacterItemsDataStorage::AddItemData(Item::ItemDataPtr itemData) {
  Record().push_back(std::move(itemData));
  Save();
}

void CharacterItemsDataStorage::RemoveItemData(const Item::ItemDataPtr& itemData) {
  if (RemoveFirst(Record(), itemData)) Save();
}

void CharacterItemsDataStorage::ChangeItemData(const Item::ItemDataPtr& oldData, Item::ItemDataPtr newData) {
  const auto found = std::ranges::find(Record(), oldData);
  if (found == Record().end()) return;

  *found = std::move(newData);
  Save();
}

void CharactersItemsModelStorage::AddItem(Item::ItemPtr itemModel) {
  _characterItems.push_back(itemModel);
  _records.AddItemData(itemModel->ItemData);
  OnAddItem.Raise(itemModel);
}

void CharactersItemsModelStorage::RemoveItem(Item::ItemPtr itemModel) {
  if (!RemoveFirst(_characterItems, itemModel)) return;

  _records.RemoveItemData(itemModel->ItemData);
  OnRemoveItem.Raise(itemModel);
}

void CharactersItemsModelStorage::ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) {
  const auto found = std::ranges::find(_characterItems, old);
  if (found == _characterItems.end()) return;

  *found = newItem;
  // Both lists are settled before either event, so on the removal event the new item is already
  // equipped.
  _records.ChangeItemData(old->ItemData, newItem->ItemData);
  OnRemoveItem.Raise(old);
  OnAddItem.Raise(newItem);
}

// Writes no record and raises no event: the models come from the records already saved.
void CharactersItemsModelStorage::SetupItemModels(Item::ItemList models) { _characterItems = std::move(models); }

}
