/*
 * Claiming a level closes it together with the lower reward levels, saves, and only then tells
 * listeners, so they already find the new next level. SetupData must have filled the queue first.
 */
#include "frame/level/level_reward_storage.h"

namespace Common::Level::inline Controllers {

void LevelRewardStorage::ClaimLevelReward(int level) {
  if (!HasLevelReward(level) || IsReachedLevelReward(level)) return;
  for (auto& [rewardLevel, isClaimed] : Record()) {
    if (rewardLevel <= level) isClaimed = true;
  }
  _nextLevelReward = TakeUnclaimedLevel();
  Save();
  OnReachReward.Raise(level, _nextLevelReward);
}

void LevelRewardStorage::SetupData(std::deque<int> levelRewards, ClaimedRewards claimedRewards) {
  _levelRewards = std::move(levelRewards);
  Adopt(std::move(claimedRewards));
  _nextLevelReward = TakeUnclaimedLevel();
}

// Skips levels that were claimed in bulk: with 2 as next and 5, 9 queued, claiming 5 drops 5 and
// returns 9.
int LevelRewardStorage::TakeUnclaimedLevel() {
  while (!_levelRewards.empty()) {
    const int level = _levelRewards.front();
    _levelRewards.pop_front();
    if (!IsReachedLevelReward(level)) return level;
  }
  return NoLevelReward;
}

}
