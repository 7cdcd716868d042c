/*
 * Chooses equipment slots by type and empties the filled ones.
 */
#include "hub/equipment/inventory/slot_storage.h"

namespace Meta::Inventory::inline Controllers {

// An empty slot wins: if the first match is filled and the second empty, the second is returned;
// if both are filled, the first.
ISlotController* SlotStorage::GetEquipSlotByType(Common::Slot::EEquipSlot type) const {
  ISlotController* first = nullptr;
  for (const auto& slot : _equipSlots) {
    if (slot->SlotType() != type) continue;
    if (!slot->ItemModel()) return slot.get();
    if (!first) first = slot.get();
  }
  return first;
}

void SlotStorage::ClearEquips() {
  for (const auto& slot : _equipSlots) {
    if (slot->ItemModel()) slot->DequipSlot();
  }
}

}
