#pragma once

#include "platform/core/enum_names.h"

namespace Meta::Shop::inline Enums {

/// The sections of the shop's list.
NAMED_ENUM(EShopElement, Offer, Soft, Hard, LootBox);

}
