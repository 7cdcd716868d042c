#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "hub/equipment/inventory/inventory_canvas_view.h"
#include "hub/equipment/inventory/slot_controllers.h"

namespace Meta::Inventory::inline Controllers {

/// Makes the slots of a grid whose cells go under `parent` and open the item card with `action`.
template <std::derived_from<IGridSlotFactory> Contract>
class GridSlotFactory : public Contract {
 public:
  GridSlotFactory(SceneObject& parent, Common::Slot::EEquipAction action, ISlotGrid& grid,
                  const Template<Common::Item::ItemView>& cell, const ItemCellWriter& writer,
                  Common::Info::IItemInfoHandler& cards)
      : _parent(parent), _action(action), _grid(grid), _cell(cell), _writer(writer), _cards(cards) {}

  void CreateSlot(Common::Item::ItemPtr itemModel) final {
    auto slot = std::make_unique<SlotController>(_parent.Instantiate(_cell), _action, _writer, _cards);
    slot->SetItemData(std::move(itemModel));
    _grid.AddInventorySlot(std::move(slot));
  }

 private:
  SceneObject& _parent;
  Common::Slot::EEquipAction _action;
  ISlotGrid& _grid;
  const Template<Common::Item::ItemView>& _cell;
  const ItemCellWriter& _writer;
  Common::Info::IItemInfoHandler& _cards;
};

/// Makes the inventory screen's slots: those of the equipment at once, those of the grid on request.
class SlotFactory final : public GridSlotFactory<ISlotFactory> {
 public:
  SlotFactory(InventoryCanvasView& view, ISlotStorage& slots, const Template<Common::Item::ItemView>& cell,
              const ItemCellWriter& writer, Common::Info::IItemInfoHandler& cards)
      : GridSlotFactory(*view.HeroInfoView.SlotsTransform, Common::Slot::EEquipAction::Equip, slots, cell, writer,
                        cards) {
    for (const Common::Slot::EquipSlotData& slot : view.HeroInfoView.EquipSlotDatas) {
      slots.AddEquipSlot(std::make_unique<EquipSlotController>(slot, writer, cards));
    }
  }
};

}
