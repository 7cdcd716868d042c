#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/item/item_model.h"
#include "progression/item/item_view.h"
#include "progression/slot/slot_enums.h"

namespace Meta::Inventory::inline Interfaces {

/// One item slot of the hub: a cell of the inventory's grid, or one of the hero's equipment slots.
struct ISlotController : Interface {
  /// Null is ignored.
  virtual void SetItemData(Common::Item::ItemPtr itemModel) = 0;
  /// Empties an equipment slot.
  virtual void DequipSlot() = 0;
  virtual Common::Slot::EEquipSlot SlotType() const = 0;
  /// Null while the slot is empty.
  virtual Common::Item::ItemPtr ItemModel() const = 0;
  virtual Common::Item::ItemView& ItemView() const = 0;
};

using SlotList = std::vector<std::unique_ptr<ISlotController>>;

/// The slots of a grid that shows the inventory, one for each item. Removing a slot destroys it and its cell, and
/// sorting hands the items out anew: whoever changes the inventory holds on to the item, not to its slot.
struct ISlotGrid : Interface {
  virtual const SlotList& InventorySlots() const = 0;
  virtual void AddInventorySlot(std::unique_ptr<ISlotController> slot) = 0;
  virtual void RemoveInventorySlot(const ISlotController& slot) = 0;
  /// Removes the slot that shows this very item, if there is one.
  virtual void RemoveInventorySlot(const Common::Item::ItemPtr& model) = 0;
  /// Hands the slot that shows `old` to another item.
  virtual void SwapItems(const Common::Item::ItemPtr& old, const Common::Item::ItemPtr& newItem) = 0;
  virtual void ClearInventory() = 0;
  /// Makes slot i show item i of the inventory.
  virtual void SortInventory() = 0;
};

/// The inventory screen's grid and equipment slots.
struct ISlotStorage : ISlotGrid {
  virtual const SlotList& EquipSlots() const = 0;
  virtual void AddEquipSlot(std::unique_ptr<ISlotController> slot) = 0;
  virtual void RemoveEquipSlot(const ISlotController& slot) = 0;
  /// Where an item of that kind goes: the first free slot of the kind, else its first slot, else null.
  virtual ISlotController* GetEquipSlotByType(Common::Slot::EEquipSlot type) const = 0;
  /// Empties the equipment slots; what is equipped stays so.
  virtual void ClearEquips() = 0;
};

/// Makes the slots of a grid.
struct IGridSlotFactory : Interface {
  virtual void CreateSlot(Common::Item::ItemPtr itemModel) = 0;
};

struct ISlotFactory : IGridSlotFactory {};

/// The only way to ask for an item to move between the inventory and the equipment.
struct IItemEquipHandler : Interface {
  Event<ISlotController&> OnItemEquip;
  Event<ISlotController&> OnItemDequip;
  /// The equipment slot, then the grid's.
  Event<ISlotController&, ISlotController&> OnItemSwap;

  /// The grid's slot may be gone when this returns.
  virtual void EquipItem(ISlotController& slotController) = 0;
  virtual void DequipItem(ISlotController& slotController) = 0;
  virtual void SwapItems(ISlotController& oldItem, ISlotController& newItem) = 0;
};

struct IInventoryAutoEquipController : Interface {
  /// Raised once after a press that moved at least one item.
  Event<> OnAutoEquip;
};

struct IItemEquiperController : Interface {};
struct IInventoryController : Interface {};
struct IInventoryStatsController : Interface {};

}
