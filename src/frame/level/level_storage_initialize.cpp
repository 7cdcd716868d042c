/*
 * Turns the saved or configured reward table into a queue of open levels and hands both to the
 * store.
 */
#include "frame/level/level_storage_initialize.h"

#include <utility>

namespace Common::Level::inline Controllers {

void LevelStorageInitialize::Initialize() {
  // Later scene start-ups stop here, so the queue in use is not rebuilt.
  if (std::exchange(_isInitialized, true)) return;
  ClaimedRewards rewards = _track.HasData() ? _track.Data() : NothingClaimed();
  std::deque<int> unclaimed;
  for (const auto& [level, isClaimed] : rewards) {
    if (!isClaimed) unclaimed.push_back(level);
  }
  // The loop has to come first, because the table is moved away here.
  _track.SetupData(std::move(unclaimed), std::move(rewards));
}

ClaimedRewards LevelStorageInitialize::NothingClaimed() const {
  ClaimedRewards rewards;
  for (const int level : _configured.LevelReward().Keys()) rewards[level] = false;
  return rewards;
}

}
