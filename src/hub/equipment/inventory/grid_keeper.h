#pragma once

#include "hub/equipment/inventory/inventory.h"
#include "hub/ui/ui.h"
#include "progression/inventory/inventory.h"

namespace Meta::Inventory::inline Controllers {

/// Keeps a screen's grid at one slot for each item of the inventory, in the inventory's order, and punches its cells
/// when that screen is entered.
class GridKeeper {
 public:
  GridKeeper(UI::EUIMetaWindow screen, SceneObject& emptyText, ISlotGrid& grid, IGridSlotFactory& factory,
             Common::Inventory::IInventoryStorage& inventory, UI::IUIMetaManager& windows);

  /// Makes the slots of the items that are there already.
  void Fill();

 private:
  void Refresh();

  SceneObject& _emptyText;
  ISlotGrid& _grid;
  IGridSlotFactory& _factory;
  const Common::Inventory::IInventoryStorage& _inventory;
  Subscriptions _subscriptions;
};

}
