/*
 * Names the two tabs of the inventory screen, skills and items.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Meta::Inventory::inline Enums {

NAMED_ENUM(EToggleAction, Skills, Items);

}
