#include "progression/reward/executors/loot_box_executor.h"

namespace Common::Reward::Executors {

int LootBoxRewardController::GetRewardValue(SceneObject& container) const {
  const int* count = _boxCounts.Find(container);
  return count ? *count : 0;
}

void LootBoxRewardController::CreateReward(const RewardPtr& data, SceneObject& container) {
  if (_boxes.CreateLootBoxRewards(data->Count).empty()) return;

  ++_boxCounts[container];
  // The preview gets a list of its own, because opening the box changes the queued entries.
  _factory.CreateLootBox(*data, container, _boxes.LootBoxRewards(data->Count)).SetupText(1);
}

}
