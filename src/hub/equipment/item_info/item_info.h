#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/item/item_model.h"
#include "progression/slot/slot_enums.h"

namespace Meta::ItemInfo::inline Interfaces {

/// The hub's item card. Both events are raised before the item moves.
struct IItemInfoController : Interface {
  Event<const Common::Item::ItemPtr&> OnItemWreck;
  Event<Common::Slot::EEquipAction, Common::Slot::EEquipSlot> OnItemEquipDequip;
};

}
