/*
 * Fits the shared inventory grid to the craft screen. The storage and the factory are the generic
 * grid classes given craft interfaces, and the controller hands both to a GridKeeper, which does
 * the work. Adding, removing or swapping an item therefore reaches this screen through the
 * inventory's events.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/craft_canvas_view.h"
#include "hub/equipment/inventory/grid_keeper.h"
#include "hub/equipment/inventory/slot_factory.h"
#include "hub/equipment/inventory/slot_grid.h"

namespace Meta::Craft::inline Controllers {

using CraftInventorySlotStorage = Inventory::SlotGrid<ICraftInventorySlotStorage>;

/// Makes slots whose item card offers to wreck the item.
class CraftInventorySlotFactory final : public Inventory::GridSlotFactory<ICraftSlotFactory> {
 public:
  CraftInventorySlotFactory(CraftCanvasView& view, ICraftInventorySlotStorage& slots,
                            const Template<Common::Item::ItemView>& cell, const Inventory::ItemCellWriter& writer,
                            Common::Info::IItemInfoHandler& cards)
      : GridSlotFactory(view.InventoryRect, Common::Slot::EEquipAction::Craft, slots, cell, writer, cards) {}
};

/// Keeps the craft screen's grid in step with the inventory.
class CraftInventoryController final : public ICraftInventoryController, public Common::Mediators::IInitialize {
 public:
  CraftInventoryController(CraftCanvasView& view, ICraftInventorySlotStorage& slots, ICraftSlotFactory& factory,
                           Common::Inventory::IInventoryStorage& inventory, UI::IUIMetaManager& windows)
      : _grid(UI::EUIMetaWindow::Craft, view.EmptyText, slots, factory, inventory, windows) {}

  // Building the keeper only subscribes it to events, so items already in the inventory get their
  // slots here.
  void Initialize() override { _grid.Fill(); }

 private:
  // Keeps references to the slots and the empty text, so both must outlive this controller.
  Inventory::GridKeeper _grid;
};

}
