#pragma once

#include "platform/core/enum_names.h"

namespace Common::Shop::inline Enums {

/// Where the player started to buy the timed offer: on its card in the shop, or in its announcement.
NAMED_ENUM(EOfferBuyDirection, Shop, Notify);

}
