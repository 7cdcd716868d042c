#pragma once

#include <optional>

#include "platform/core/interface.h"
#include "progression/reward/reward_data.h"

namespace Meta::Reward::inline Interfaces {

/// The one way in which the hub's features hand out rewards.
struct IMetaRewardController : Interface {
  /// Grants the list at once and shows it in the reward pop-up. `lootBox` is the box that it came out of, if any.
  virtual void GiveReward(Common::Reward::RewardList rewards, std::optional<int> lootBox) = 0;
};

}
