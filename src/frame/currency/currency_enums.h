#pragma once

#include "platform/core/enum_names.h"

namespace Common::Currency::inline Enums {

/// Everything the player has an amount of. `Stage` is the chapter reached and `Level` the player level.
NAMED_ENUM(ECurrencyType, Soft, Hard, Exp, Energy, Stage, Level, Item, CommonFragment, RareFragment, EpicFragment,
           LegendaryFragment, Ticket);

}
