#pragma once

#include "frame/mediators/mediators.h"
#include "hub/task/task.h"
#include "hub/task/task_views.h"
#include "progression/reward/reward_looks.h"
#include "progression/task/task.h"

namespace Meta::Task::inline Controllers {

/// Holds one tile for each kind of reward.
class TaskRewardViewStorage final : public ITaskRewardViewStorage {
 public:
  void AddReward(Common::Reward::ERewardType type, Common::Item::ItemView& tile) override;
  void ClearRewards() override;

 private:
  OrderedMap<Common::Reward::ERewardType, Common::Item::ItemView*> _tiles;
};

/// Carries a tap on a tile to the window, which names the reward.
class PopupInfoHandler final : public ITaskPopupHandler {
 public:
  void ShowPopup(Common::Reward::ERewardType type) override { OnShowPopup.Raise(type); }
};

/// Makes the tiles of the period's reward, at first those of the stored one.
class TaskRewardFactory final : public ITaskRewardFactory, public Common::Mediators::IInitialize {
 public:
  TaskRewardFactory(TaskCanvasView& view, const Template<Common::Item::ItemView>& cell,
                    const Common::Task::ITaskRewardsStorage& rewards, const Common::Reward::RewardLooks& looks,
                    ITaskRewardViewStorage& tiles, ITaskPopupHandler& names)
      : _view(view), _cell(cell), _rewards(rewards), _looks(looks), _tiles(tiles), _names(names) {}

  void Initialize() override;
  void CreateReward(Common::Reward::ERewardType rewardType, int value) override;

 private:
  TaskCanvasView& _view;
  const Template<Common::Item::ItemView>& _cell;
  const Common::Task::ITaskRewardsStorage& _rewards;
  const Common::Reward::RewardLooks& _looks;
  ITaskRewardViewStorage& _tiles;
  ITaskPopupHandler& _names;
};

/// Replaces the tiles when a new period begins.
class TaskRewardUpdateHandler final : public ITaskRewardUpdateHandler {
 public:
  TaskRewardUpdateHandler(Common::Task::ITaskRewardsStorage& rewards, ITaskRewardViewStorage& tiles,
                          ITaskRewardFactory& factory);

 private:
  Subscription _rewardsUpdated;
};

}
