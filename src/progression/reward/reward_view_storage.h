#pragma once

#include "progression/reward/container_table.h"
#include "progression/reward/reward.h"

namespace Common::Reward::inline Controllers {

/// Knows the cells of each container. Nothing else may destroy a cell while its container lives.
class RewardViewStorage final : public IRewardViewStorage {
 public:
  const std::vector<Item::IItemView*>* Items(SceneObject& container) const override { return _cells.Find(container); }
  void SortViews(SceneObject& container) override;
  void AddView(Item::IItemView& cell, SceneObject& container) override { _cells[container].push_back(&cell); }
  void RemoveView(Item::IItemView& cell, SceneObject& container) override;
  void ClearViews(SceneObject& container) override;

 private:
  ContainerTable<std::vector<Item::IItemView*>> _cells;
};

}
