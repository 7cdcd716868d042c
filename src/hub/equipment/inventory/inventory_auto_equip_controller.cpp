/*
 * Fills and upgrades the equipment slots from the spare items at one press. The best grid item is
 * looked up afresh for each equipment slot, because an earlier move may have destroyed or refilled
 * grid slots. The moves go through the equip handler; sound and event follow once at the end.
 */
#include "hub/equipment/inventory/inventory_auto_equip_controller.h"

#include <utility>

namespace Meta::Inventory::inline Controllers {

using Common::Slot::EEquipSlot;

namespace {

bool Beats(const ISlotController& challenger, const ISlotController& holder) {
  const auto rankOf = [](const ISlotController& slot) {
    const Common::Item::ItemData& item = *slot.ItemModel()->ItemData;
    return std::pair(item.Rarity, item.ItemLv);
  };
  // Pairs compare rarity first, then level: a higher rarity at level 1 beats a lower one at level
  // 9. Equal pairs don't beat each other, so a tie moves nothing.
  return rankOf(challenger) > rankOf(holder);
}

}

void InventoryAutoEquipController::AutoEquip() {
  bool hasMoved = false;
  for (const EEquipSlot kind : EnumValues<EEquipSlot>()) {
    for (const auto& equipSlot : _slots.EquipSlots()) {
      if (equipSlot->SlotType() == kind && Improve(*equipSlot)) hasMoved = true;
    }
  }
  if (!hasMoved) return;
  _sound.PlayClip(Common::Sound::ESound::Equip_Item);
  OnAutoEquip.Raise();
}

bool InventoryAutoEquipController::Improve(ISlotController& equipSlot) {
  ISlotController* candidate = BestCandidate(equipSlot.SlotType());
  if (!candidate) return false;
  if (!equipSlot.ItemModel()) {
    // The candidate isn't used after this call, as its slot may be gone.
    _equipHandler.EquipItem(*candidate);
    return true;
  }
  if (!Beats(*candidate, equipSlot)) return false;
  _equipHandler.SwapItems(equipSlot, *candidate);
  return true;
}

ISlotController* InventoryAutoEquipController::BestCandidate(EEquipSlot kind) const {
  ISlotController* best = nullptr;
  for (const auto& slot : _slots.InventorySlots()) {
    if (slot->SlotType() == kind && (!best || Beats(*slot, *best))) best = slot.get();
  }
  return best;
}

}
