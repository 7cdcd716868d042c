/*
 * Merges rewards of the same kind into one entry each, ready to be given as a list.
 */
#include "battle_flow/result/reward_tally.h"

#include <cstdint>

#include "platform/core/numbers.h"

namespace Game::Result::inline Data {

using Common::Reward::ERewardType;

void RewardTally::Add(ERewardType type, int count) {
  int& held = _counts[type];
  // Holding 50 and adding 30 gives 80, but a loot box 7 after a loot box 3 gives 7, not 10. The
  // sum is widened first so that it can't overflow an int.
  held = type == ERewardType::LootBox ? count : Saturate(std::int64_t{held} + count);
}

void RewardTally::Add(const std::vector<Common::Reward::RewardData>& rewards) {
  for (const auto& reward : rewards) Add(reward.RewardType, reward.Count);
}

std::vector<Common::Reward::RewardData> RewardTally::Entries() const {
  std::vector<Common::Reward::RewardData> entries;
  for (const auto& [type, count] : _counts) entries.push_back({type, count});
  return entries;
}

}
