#pragma once

#include "frame/sound/sound.h"
#include "hub/equipment/inventory/inventory.h"
#include "hub/equipment/inventory/inventory_canvas_view.h"

namespace Meta::Inventory::inline Controllers {

/// At a press, gives each equipment slot the best spare item of its kind, where that beats what the slot holds.
class InventoryAutoEquipController final : public IInventoryAutoEquipController {
 public:
  InventoryAutoEquipController(InventoryCanvasView& view, IItemEquipHandler& equipHandler, const ISlotStorage& slots,
                               Common::Sound::ISoundController& sound)
      : _equipHandler(equipHandler),
        _slots(slots),
        _sound(sound),
        _pressed(view.AutoEquipButton.OnClick.Subscribe([this] { AutoEquip(); })) {}

 private:
  void AutoEquip();
  bool Improve(ISlotController& equipSlot);
  ISlotController* BestCandidate(Common::Slot::EEquipSlot kind) const;

  IItemEquipHandler& _equipHandler;
  const ISlotStorage& _slots;
  Common::Sound::ISoundController& _sound;
  Subscription _pressed;
};

}
