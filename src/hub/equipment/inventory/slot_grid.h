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

  void RemoveInventorySlot(const Common::Item::ItemPtr& model) final {
    const auto found =
        std::find_if(_slots.begin(), _slots.end(), [&](const auto& slot) { return slot->ItemModel() == model; });
    if (found != _slots.end()) _slots.erase(found);
  }

  void SortInventory() final {
    const Common::Item::ItemList& items = _inventory.InventoryItems();
    for (std::size_t i = 0; i < std::min(_slots.size(), items.size()); ++i) {
      if (_slots[i]->ItemModel() != items[i]) _slots[i]->SetItemData(items[i]);
      _slots[i]->ItemView().Object().SetName(std::to_string(i));
    }
  }

 private:
  const Common::Inventory::IInventoryStorage& _inventory;
  SlotList _slots;
};

}
