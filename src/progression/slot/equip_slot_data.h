#pragma once

#include "progression/item/item_view.h"
#include "progression/slot/slot_enums.h"

namespace Common::Slot::inline Data {

/// One equipment slot of a hero panel, with the cell that shows it.
struct EquipSlotData {
  EEquipSlot EquipSlot;
  Item::ItemView& ItemView;
  Item::ItemPtr ItemModel{};
};

}
