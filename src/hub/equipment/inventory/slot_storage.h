/*
 * Adds a separate list of equipment slots to the grid's own, so clearing or sorting the grid
 * leaves them alone.
 */
#pragma once

#include "hub/equipment/inventory/slot_grid.h"

namespace Meta::Inventory::inline Controllers {

/// Owns the slots of the inventory screen.
class SlotStorage final : public SlotGrid<ISlotStorage> {
 public:
  using SlotGrid::SlotGrid;

  const SlotList& EquipSlots() const override { return _equipSlots; }
  void AddEquipSlot(std::unique_ptr<ISlotController> slot) override { _equipSlots.push_back(std::move(slot)); }
  void RemoveEquipSlot(const ISlotController& slot) override { Remove(_equipSlots, slot); }
  // Null when no slot has this type, and a filled slot when none of them is empty.
  ISlotController* GetEquipSlotByType(Common::Slot::EEquipSlot type) const override;
  void ClearEquips() override;

 private:
  SlotList _equipSlots;
};

}
