/*
 * Keeps the cells of a loot-box preview and lays them out by the number of rewards. Arrange must
 * run before GrowCells, which reads the kinds that Arrange recorded.
 */
#include "progression/reward/loot_box_cells.h"

#include <utility>

namespace Common::Reward::inline Controllers {

Item::ItemView* LootBoxCellStorage::GetItemView(ERewardType type) const {
  return IsContainsView(type) ? _itemViews.at(type) : nullptr;
}

void LootBoxCellStorage::ClearItemViews() {
  // The map is emptied before the first cell is destroyed, so no lookup can return a destroyed
  // one.
  for (const auto& [type, cell] : std::exchange(_itemViews, {})) cell->Object().Destroy();
}

void LootBoxCellStorage::SortViews() {
  int index = 0;
  for (const auto& [type, cell] : _itemViews) cell->Object().SetSiblingIndex(index++);
}

void LootBoxGrid::Arrange(const RewardList& rewards) {
  const Vector2 greaterItemSpacing{70, 5};
  _rewards.clear();
  for (const RewardPtr& reward : rewards) _rewards.push_back(reward->RewardType);
  _cells.SortViews();
  // Counts entries, not cells: three entries get the wider spacing, four the default.
  _grid.SetSpacing(HasFewRewards() ? greaterItemSpacing : _defaultItemSpacing);
}

void LootBoxGrid::GrowCells() {
  constexpr float GrowTime = 0.25f;
  const Vector3 scale(HasFewRewards() ? 1.2f : 1);
  for (const ERewardType type : _rewards) {
    if (Item::ItemView* cell = _cells.GetItemView(type)) cell->AnimateUnScale(GrowTime, scale);
  }
}

}
