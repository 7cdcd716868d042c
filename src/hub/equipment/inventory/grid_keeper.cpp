/*
 * Mirrors the inventory in a grid of slots. Each inventory event adds, removes or changes one
 * slot, and Refresh then puts the items in order and shows or hides the empty text. Opening the
 * screen rewrites the cells without changing their number.
 */
#include "hub/equipment/inventory/grid_keeper.h"

namespace Meta::Inventory::inline Controllers {

using Common::Item::ItemPtr;

GridKeeper::GridKeeper(UI::EUIMetaWindow screen, SceneObject& emptyText, ISlotGrid& grid, IGridSlotFactory& factory,
                       Common::Inventory::IInventoryStorage& inventory, UI::IUIMetaManager& windows)
    : _emptyText(emptyText), _grid(grid), _factory(factory), _inventory(inventory) {
  _subscriptions += inventory.OnItemAdd.Subscribe([this](const ItemPtr& item) {
    // The slot has to exist before Refresh, since SortInventory matches slots to items by index.
    _factory.CreateSlot(item);
    Refresh();
  });
  _subscriptions += inventory.OnItemRemoved.Subscribe([this](const ItemPtr& item) {
    _grid.RemoveInventorySlot(item);
    Refresh();
  });
  _subscriptions += inventory.OnItemSwap.Subscribe([this](const ItemPtr& old, const ItemPtr& newItem) {
    _grid.SwapItems(old, newItem);
    Refresh();
  });
  _subscriptions += windows.OnWindowChange.Subscribe([this, screen](UI::EUIMetaWindow window) {
    if (window != screen) return;
    for (const auto& slot : _grid.InventorySlots()) {
      // The language may have changed since the cell was written.
      slot->SetItemData(slot->ItemModel());
      slot->ItemView().AnimatePunch();
    }
  });
}

void GridKeeper::Fill() {
  // Clears first, so that a repeated call doesn't double the slots.
  _grid.ClearInventory();
  for (const ItemPtr& item : _inventory.InventoryItems()) _factory.CreateSlot(item);
  Refresh();
}

void GridKeeper::Refresh() {
  _grid.SortInventory();
  _emptyText.SetActive(_inventory.InventoryItems().empty());
}

}
