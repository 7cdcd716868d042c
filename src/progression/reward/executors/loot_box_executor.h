#pragma once

#include "progression/reward/container_table.h"
#include "progression/reward/reward.h"

namespace Common::Reward::Executors {

/// Queues a box as soon as its cell is made, so the claim has nothing left to grant.
class LootBoxRewardController final : public IRewardExecutor {
 public:
  LootBoxRewardController(IRewardFactory& factory, ILootBoxRewardController& boxes)
      : _factory(factory), _boxes(boxes) {}

  int GetRewardValue(SceneObject& container) const override;
  ERewardType RewardType() const override { return ERewardType::LootBox; }
  void CreateReward(const RewardPtr& data, SceneObject& container) override;
  void ClaimReward(SceneObject& container) override { _boxCounts.Take(container); }
  void UpdateReward(SceneObject&, int) override {}

 private:
  IRewardFactory& _factory;
  ILootBoxRewardController& _boxes;
  ContainerTable<int> _boxCounts;
};

}
