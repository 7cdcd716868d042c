#pragma once

#include "platform/core/enum_names.h"

namespace Plugins::RewardedAd::inline Enums {

/// The outcome of one advert. Only `Finished` earns the reward.
NAMED_ENUM(EShowResult, Failed, Skipped, Finished);

}
