#pragma once

#include "platform/core/enum_names.h"

namespace Common::Item::inline Enums {

/// The value is also the number of bonuses that an item of the rarity rolls.
NAMED_ENUM(EItemRarity, Common = 1, Rare, Epic, Legendary);

}
