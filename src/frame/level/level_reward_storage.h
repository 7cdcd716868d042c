/*
 * Tracks the same rewards in two ways: the record holds which levels have a reward and whether it
 * is claimed, and a queue in memory yields the next one. Start-up fills both through SetupData;
 * claiming then updates the record and advances the queue.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "frame/level/level.h"

namespace Common::Level::inline Controllers {

/// Saves which level rewards have been claimed, and knows which comes next.
class LevelRewardStorage final : public ILevelRewardStorage,
                                 public ILevelRewardInitialize,
                                 public DataStorage::RecordStorage<ClaimedRewards> {
 public:
  LevelRewardStorage() : RecordStorage("LevelRewardStorage") {}

  const ClaimedRewards& ReachedRewards() const override { return Record(); }
  bool IsReachedLevelReward(int level) const override { return Record().ValueOr(level); }
  int NextLevelReward() const override { return _nextLevelReward; }
  void ClaimLevelReward(int level) override;
  bool HasLevelReward(int level) const override { return Record().Contains(level); }

  bool HasData() const override { return HasRecord(); }
  const ClaimedRewards& Data() const override { return Record(); }
  void SetupData(std::deque<int> levelRewards, ClaimedRewards claimedRewards) override;

 private:
  int TakeUnclaimedLevel();

  // The level held as next has already left the front of this queue.
  std::deque<int> _levelRewards;
  // Stays at NoLevelReward until SetupData runs, and returns to it when the queue runs out.
  int _nextLevelReward = NoLevelReward;
};

}
