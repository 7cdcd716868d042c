/*
 * Keeps the slots of a grid and finds them by the item they show. The list owns its slots, so
 * removing one destroys it and ends every reference to it. The inventory is only read, when
 * sorting rewrites the slots in its order. The contract is a template parameter so that a screen
 * with a wider interface can build on the same list.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <utility>

#include "hub/equipment/inventory/inventory.h"
#include "platform/scene/scene_object.h"
#include "progression/inventory/inventory.h"

namespace Meta::Inventory::inline Controllers {

/// The list of a grid's slots, under the interface of the screen that the grid is on.
template <std::derived_from<ISlotGrid> Contract>
class SlotGrid : public Contract {
 public:
  explicit SlotGrid(const Common::Inventory::IInventoryStorage& inventory) : _inventory(inventory) {}

  const SlotList& InventorySlots() const final { return _slots; }
  void AddInventorySlot(std::unique_ptr<ISlotController> slot) final { _slots.push_back(std::move(slot)); }
  void ClearInventory() final { _slots.clear(); }

  void RemoveInventorySlot(const ISlotController& slot) final { Remove(_slots, slot); }

  // Does nothing when no slot shows the item.
  void RemoveInventorySlot(const Common::Item::ItemPtr& model) final {
    if (const ISlotController* slot = SlotShowing(model)) RemoveInventorySlot(*slot);
  }

  // The slot stays and only its item changes, so the new item takes the old one's place in the
  // grid.
  void SwapItems(const Common::Item::ItemPtr& old, const Common::Item::ItemPtr& newItem) final {
    if (ISlotController* slot = SlotShowing(old)) slot->SetItemData(newItem);
  }

  void SortInventory() final {
    const Common::Item::ItemList& items = _inventory.InventoryItems();
    // The shorter list sets the end: with 5 slots and 3 items, slots 3 and 4 keep what they show.
    for (std::size_t i = 0; i < std::min(_slots.size(), items.size()); ++i) {
      // Slots that already show the right item are not written again, but their objects are still
      // renamed to match the order.
      if (_slots[i]->ItemModel() != items[i]) _slots[i]->SetItemData(items[i]);
      _slots[i]->ItemView().Object().SetName(std::to_string(i));
    }
  }

 protected:
  // Compares addresses, not items. It takes the list as an argument so that derived classes can
  // use it on lists of their own.
  static void Remove(SlotList& slots, const ISlotController& slot) {
    std::erase_if(slots, [&](const auto& each) { return each.get() == &slot; });
  }

 private:
  ISlotController* SlotShowing(const Common::Item::ItemPtr& model) const {
    const auto found =
        std::find_if(_slots.begin(), _slots.end(), [&](const auto& slot) { return slot->ItemModel() == model; });
    return found == _slots.end() ? nullptr : found->get();
  }

  const Common::Inventory::IInventoryStorage& _inventory;
  SlotList _slots;
};

}
