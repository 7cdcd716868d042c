/*
 * Builds and replaces the tiles that show the period's reward. Initialize makes them from the
 * stored rewards, and the update handler rebuilds them whenever a new reward table arrives. Each
 * tile passes its reward type on when tapped, so that its name can be shown.
 */
#include "hub/task/task_reward_tiles.h"

#include <utility>

namespace Meta::Task::inline Controllers {

using Common::Item::ItemView;
using Common::Reward::ERewardType;

void TaskRewardViewStorage::AddReward(ERewardType type, ItemView& tile) {
  if (!_tiles.Contains(type)) _tiles[type] = &tile;
}

void TaskRewardViewStorage::ClearRewards() {
  // The map is emptied first, so no entry points to a destroyed tile.
  for (const auto& [type, tile] : std::exchange(_tiles, {})) tile->Object().Destroy();
}

void TaskRewardFactory::Initialize() {
  for (const auto& [type, value] : _rewards.TaskRewards()) CreateReward(type, value);
}

void TaskRewardFactory::CreateReward(ERewardType rewardType, int value) {
  ItemView& tile = _view.RewardsRectTransform.Instantiate(_cell);
  _looks.FillCell(tile, rewardType, value, [this, rewardType] { _names.ShowPopup(rewardType); });
  _tiles.AddReward(rewardType, tile);
}

TaskRewardUpdateHandler::TaskRewardUpdateHandler(Common::Task::ITaskRewardsStorage& rewards,
                                                 ITaskRewardViewStorage& tiles, ITaskRewardFactory& factory) {
  _rewardsUpdated = rewards.OnRewardsUpdate.Subscribe([&tiles, &factory](const Common::Reward::RewardTable& table) {
    // The old tiles must go first, since AddReward does not replace a tile of the same kind.
    tiles.ClearRewards();
    for (const auto& [type, value] : table) factory.CreateReward(type, value);
  });
}

}
