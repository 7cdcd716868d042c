#pragma once

#include "hub/equipment/inventory/inventory.h"
#include "hub/equipment/inventory/item_cell_writer.h"
#include "progression/info/info.h"
#include "progression/slot/equip_slot_data.h"

namespace Meta::Inventory::inline Controllers {

/// What all slots do: show an item in a cell, and open its card with one action at a tap.
class ItemSlot : public ISlotController {
 public:
  ItemSlot(Common::Item::ItemView& cell, Common::Slot::EEquipAction action, const ItemCellWriter& writer,
           Common::Info::IItemInfoHandler& cards);

  void SetItemData(Common::Item::ItemPtr itemModel) override;
  Common::Item::ItemPtr ItemModel() const final { return _cell.ItemModel; }
  Common::Item::ItemView& ItemView() const final { return _cell; }

 private:
  Common::Item::ItemView& _cell;
  const ItemCellWriter& _writer;
  Subscription _tapped;
};

/// A slot of a grid. It is never empty, and its cell goes with it.
class SlotController final : public ItemSlot {
 public:
  using ItemSlot::ItemSlot;
  ~SlotController() override;

  void DequipSlot() override {}
  Common::Slot::EEquipSlot SlotType() const override { return ItemModel()->EquipSlot; }
};

/// One of the hero's equipment slots. While it is empty, its cell shows the picture that it came with.
class EquipSlotController final : public ItemSlot {
 public:
  EquipSlotController(const Common::Slot::EquipSlotData& slot, const ItemCellWriter& writer,
                      Common::Info::IItemInfoHandler& cards);

  void SetItemData(Common::Item::ItemPtr itemModel) override;
  void DequipSlot() override;
  Common::Slot::EEquipSlot SlotType() const override { return _type; }

 private:
  void StyleCell(float iconInset, Color iconColor);

  Common::Slot::EEquipSlot _type;
  Sprite _defaultBackground;
  Sprite _defaultIcon;
};

}
