#pragma once

#include <vector>

#include "progression/reward/reward_data.h"

namespace Game::Result::inline Data {

/// Rewards summed by kind, in the order in which the kinds first came.
class RewardTally {
 public:
  /// A loot box's count is its id, so a later box replaces the earlier one.
  void Add(Common::Reward::ERewardType type, int count);
  void Add(const std::vector<Common::Reward::RewardData>& rewards);
  std::vector<Common::Reward::RewardData> Entries() const;

 private:
  Common::Reward::RewardTable _counts;
};

}
