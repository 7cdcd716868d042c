#pragma once

#include "platform/core/container.h"
#include "progression/reward/container_table.h"
#include "progression/reward/reward.h"

namespace Common::Reward::inline Controllers {

/// Passes each entry of a reward list to the executor of its kind, and holds the list until it is claimed.
class RewardController final : public IRewardController {
 public:
  RewardController(const All<IRewardExecutor>& executors, IRewardViewStorage& views);

  void GiveReward(RewardList rewards, SceneObject& container) override;
  void ClaimReward(SceneObject& container) override;
  void UpdateReward(ERewardType type, int value, SceneObject& container) override;
  int GetRewardValue(ERewardType type, SceneObject& container) const override;

 private:
  OrderedMap<ERewardType, IRewardExecutor*> _executors;
  IRewardViewStorage& _views;
  ContainerTable<RewardList> _pending;
};

}
