#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_enums.h"
#include "progression/task/task_enums.h"

namespace Meta::Task {

inline namespace Views {
class MissionView;
}

inline namespace Interfaces {

/// The cards of the period's tasks.
struct IMissionViewStorage : Interface {
  virtual const OrderedMap<Common::Task::ETaskType, MissionView*>& MissionViews() const = 0;
  virtual MissionView* GetMissionView(Common::Task::ETaskType type) const = 0;
  /// The first card of a kind is kept.
  virtual void AddView(Common::Task::ETaskType type, MissionView& card) = 0;
  /// Destroys the cards.
  virtual void ClearMissions() = 0;
};

/// The tiles of the period's reward.
struct ITaskRewardViewStorage : Interface {
  /// The first tile of a kind is kept.
  virtual void AddReward(Common::Reward::ERewardType type, Common::Item::ItemView& tile) = 0;
  /// Destroys the tiles.
  virtual void ClearRewards() = 0;
};

struct ITaskRewardFactory : Interface {
  /// For a loot box, `value` is its id.
  virtual void CreateReward(Common::Reward::ERewardType rewardType, int value) = 0;
};

/// Asks the task window for the name of a tapped reward.
struct ITaskPopupHandler : Interface {
  Event<Common::Reward::ERewardType> OnShowPopup;

  virtual void ShowPopup(Common::Reward::ERewardType type) = 0;
};

struct ITaskController : Interface {};
struct IMissionViewFactory : Interface {};
struct IMissionUpdateHandler : Interface {};
struct IMissionViewResetHandler : Interface {};
struct ITaskRewardUpdateHandler : Interface {};
struct ICraftItemHandler : Interface {};
struct IDestroyItemHandler : Interface {};

}

}
