/*
 * Builds reward lists out of freshly allocated entries, one for each source row, in the order of
 * the source.
 */
#include "progression/reward/reward_data.h"

namespace Common::Reward::inline Data {

RewardPtr MakeReward(ERewardType type, int count) {
  return std::make_shared<RewardData>(RewardData{.RewardType = type, .Count = count});
}

RewardList MakeRewards(const std::vector<RewardData>& rewards) {
  RewardList list;
  // Copies the whole entry, so its sprites and item model come along with kind and amount.
  for (const RewardData& reward : rewards) list.push_back(std::make_shared<RewardData>(reward));
  return list;
}

RewardList MakeRewards(const RewardTable& rewards) {
  RewardList list;
  for (const auto& [type, count] : rewards) list.push_back(MakeReward(type, count));
  return list;
}

}
