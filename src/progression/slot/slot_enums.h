#pragma once

#include "platform/core/enum_names.h"

namespace Common::Slot::inline Enums {

NAMED_ENUM(EEquipSlot, Head, Body, Legs, Weapon, Shield, Amulet, Ring);

/// What the main button of an item card does; `Info` offers nothing.
NAMED_ENUM(EEquipAction, Equip, Dequip, Info, Craft);

}
