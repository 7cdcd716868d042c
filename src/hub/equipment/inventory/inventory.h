#pragma once

#include "platform/core/interface.h"
#include "progression/item/item_model.h"
#include "progression/item/item_view.h"
#include "progression/slot/slot_enums.h"

namespace Meta::Inventory::inline Interfaces {

/// One item slot of the hub: a cell of the inventory's grid, or one of the hero's equipment slots.
struct ISlotController : Interface {
  virtual void SetItemData(Common::Item::ItemPtr itemModel) = 0;
  /// Empties an equipment slot.
  virtual void DequipSlot() = 0;
  virtual Common::Slot::EEquipSlot SlotType() const = 0;
  /// Null while the slot is empty.
  virtual Common::Item::ItemPtr ItemModel() const = 0;
  virtual Common::Item::ItemView& ItemView() const = 0;
};

}
