/*
 * Shows items in cells and turns taps on them into requests for the item card. The model is kept
 * in the cell itself, so a slot has no second copy to keep in step. A grid slot destroys its
 * cell's object along with itself, while an equipment slot keeps the cell and switches it between
 * an item and the placeholder.
 */
#include "hub/equipment/inventory/slot_controllers.h"

#include <utility>

#include "platform/scene/scene_object.h"

namespace Meta::Inventory::inline Controllers {

using Common::Item::ItemPtr;
using Common::Slot::EEquipAction;

ItemSlot::ItemSlot(Common::Item::ItemView& cell, EEquipAction action, const ItemCellWriter& writer,
                   Common::Info::IItemInfoHandler& cards)
    : _cell(cell), _writer(writer), _tapped(cell.OnButtonClick.Subscribe([this, action, &cards] {
        // The item is looked up at the tap, so the card opens for whatever the cell holds by then,
        // and an empty cell does nothing.
        if (ItemModel()) cards.ShowItemInfo(*this, action);
      })) {}

void ItemSlot::SetItemData(ItemPtr itemModel) {
  if (!itemModel) return;
  // The cell is written before the move, which gives the pointer away.
  _writer.Write(_cell, *itemModel);
  _cell.ItemModel = std::move(itemModel);
}

SlotController::~SlotController() { ItemView().Object().Destroy(); }

// The sprites are saved before any item overwrites them, as DequipSlot has to put them back.
EquipSlotController::EquipSlotController(const Common::Slot::EquipSlotData& slot, const ItemCellWriter& writer,
                                         Common::Info::IItemInfoHandler& cards)
    : ItemSlot(slot.ItemView, EEquipAction::Dequip, writer, cards),
      _type(slot.EquipSlot),
      _defaultBackground(slot.ItemView.BackgroundSprite()),
      _defaultIcon(slot.ItemView.IconSprite()) {}

void EquipSlotController::SetItemData(ItemPtr itemModel) {
  if (!itemModel) return;
  ItemSlot::SetItemData(std::move(itemModel));
  StyleCell(Common::Item::ItemIconInset, Color{});
}

void EquipSlotController::DequipSlot() {
  Common::Item::ItemView& cell = ItemView();
  // Cleared before StyleCell, which makes the button interactable only if there is a model.
  cell.ItemModel = nullptr;
  cell.SetupBackground(_defaultBackground);
  cell.SetupIcon(_defaultIcon);
  cell.SetupText("");
  StyleCell(Common::Item::PlaceholderIconInset, Common::Item::PlaceholderIconColor);
}

void EquipSlotController::StyleCell(float iconInset, Color iconColor) {
  ItemView().SetupIconSize(Vector2(iconInset), Vector2(-iconInset));
  ItemView().SetupIconColor(iconColor);
  ItemView().SetupButtonInteractable(ItemModel() != nullptr);
}

}
