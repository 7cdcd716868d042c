/*
 * Links requests about slots to the storages that hold the items. The handler merely raises an
 * event, and the controller, subscribed to it, does the move, so whoever asks needs no access to
 * the equipment. The equipment slots have to be in the slot storage before Initialize, which fills
 * them.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/inventory/inventory.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"

namespace Meta::Inventory::inline Controllers {

/// Passes each request on as its event.
class ItemEquipHandler final : public IItemEquipHandler {
 public:
  void EquipItem(ISlotController& slotController) override { OnItemEquip.Raise(slotController); }
  void DequipItem(ISlotController& slotController) override { OnItemDequip.Raise(slotController); }
  void SwapItems(ISlotController& oldItem, ISlotController& newItem) override { OnItemSwap.Raise(oldItem, newItem); }
};

/// Moves items between the inventory and the equipment, and keeps the equipment slots in step. The grids follow the
/// inventory by themselves.
class ItemEquiperController final : public IItemEquiperController, public Common::Mediators::IInitialize {
 public:
  ItemEquiperController(IItemEquipHandler& requests, ISlotStorage& slots,
                        Common::Inventory::IInventoryStorage& inventory,
                        Common::Character::ICharactersItemsModelStorage& equipment,
                        Common::Localization::ILocalization& localization);

  void Initialize() override;

 private:
  // Becomes a swap when the slots of the item's type are all taken, and does nothing when there is
  // no such slot.
  void Equip(ISlotController& gridSlot);
  // The equipment slot comes first; both slots are expected to hold an item.
  void Swap(ISlotController& equipSlot, ISlotController& gridSlot);
  void Dequip(ISlotController& equipSlot);

  ISlotStorage& _slots;
  Common::Inventory::IInventoryStorage& _inventory;
  Common::Character::ICharactersItemsModelStorage& _equipment;
  Subscriptions _subscriptions;
};

}
