/*
 * Carries out requests to equip, swap and take off items by changing the inventory and the
 * equipment and then the equipment slot. The requests carry slots, not items, so each handler
 * first copies the item pointers out: changing the storages can refill or destroy a grid slot.
 * Initialize brings the slots in line with the items the character already wears.
 */
#include "hub/equipment/inventory/item_equiper_controller.h"

namespace Meta::Inventory::inline Controllers {

using Common::Item::ItemPtr;

ItemEquiperController::ItemEquiperController(IItemEquipHandler& requests, ISlotStorage& slots,
                                             Common::Inventory::IInventoryStorage& inventory,
                                             Common::Character::ICharactersItemsModelStorage& equipment,
                                             Common::Localization::ILocalization& localization)
    : _slots(slots), _inventory(inventory), _equipment(equipment) {
  _subscriptions += requests.OnItemEquip.Subscribe([this](ISlotController& slot) { Equip(slot); });
  _subscriptions += requests.OnItemDequip.Subscribe([this](ISlotController& slot) { Dequip(slot); });
  _subscriptions += requests.OnItemSwap.Subscribe(
      [this](ISlotController& equipSlot, ISlotController& gridSlot) { Swap(equipSlot, gridSlot); });
  // Setting the same item again rewrites its cell in the new language. Empty slots pass null,
  // which SetItemData ignores.
  _subscriptions += localization.OnLanguageChange.Subscribe([this] {
    for (const auto& slot : _slots.EquipSlots()) slot->SetItemData(slot->ItemModel());
  });
}

void ItemEquiperController::Initialize() {
  // Emptying comes first because the lookup below prefers empty slots: two items of one type then
  // fill two slots, if there are two.
  _slots.ClearEquips();
  for (const ItemPtr& item : _equipment.CharacterItems()) {
    if (ISlotController* slot = _slots.GetEquipSlotByType(item->EquipSlot)) slot->SetItemData(item);
  }
}

void ItemEquiperController::Equip(ISlotController& gridSlot) {
  const ItemPtr item = gridSlot.ItemModel();
  ISlotController* target = _slots.GetEquipSlotByType(item->EquipSlot);
  if (!target) return;
  // The lookup returns a filled slot only when no slot of the type is empty, so the item has to
  // change places with the worn one.
  if (target->ItemModel()) {
    Swap(*target, gridSlot);
    return;
  }
  target->SetItemData(item);
  // This destroys the grid's slot.
  _inventory.RemoveItem(item);
  _equipment.AddItem(item);
}

void ItemEquiperController::Swap(ISlotController& equipSlot, ISlotController& gridSlot) {
  // Both pointers are taken before the storages change, since the grid follows the inventory and
  // its slot may no longer show the spare item afterwards.
  const ItemPtr worn = equipSlot.ItemModel();
  const ItemPtr spare = gridSlot.ItemModel();
  _equipment.ChangeItem(worn, spare);
  _inventory.ChangeItem(spare, worn);
  equipSlot.SetItemData(spare);
}

void ItemEquiperController::Dequip(ISlotController& equipSlot) {
  const ItemPtr item = equipSlot.ItemModel();
  _equipment.RemoveItem(item);
  _inventory.AddItem(item);
  equipSlot.DequipSlot();
}

}
