#pragma once

#include <map>
#include <vector>

#include "platform/core/interface.h"
#include "platform/core/lists.h"
#include "platform/ui/layout.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_cells.h"
#include "progression/reward/reward_data.h"

namespace Common::Reward {

inline namespace Interfaces {

/// The cells that preview a loot box's contents, one for each kind of reward.
struct ILootBoxCellStorage : Interface {
  virtual Item::ItemView* GetItemView(ERewardType type) const = 0;
  virtual bool IsContainsView(ERewardType type) const = 0;
  /// The first cell of a kind is kept.
  virtual void AddItemView(ERewardType rewardType, Item::ItemView& itemView) = 0;
  /// Destroys the cells.
  virtual void ClearItemViews() = 0;
  /// Orders the cells on the screen by their kind.
  virtual void SortViews() = 0;
};

}

inline namespace Controllers {

/// Holds the cells of one scene's preview, in the order of their kinds.
class LootBoxCellStorage final : public ILootBoxCellStorage {
 public:
  Item::ItemView* GetItemView(ERewardType type) const override;
  bool IsContainsView(ERewardType type) const override { return _itemViews.contains(type); }
  void AddItemView(ERewardType rewardType, Item::ItemView& itemView) override {
    _itemViews.emplace(rewardType, &itemView);
  }
  void ClearItemViews() override;
  void SortViews() override;

 private:
  std::map<ERewardType, Item::ItemView*> _itemViews;
};

/// The grid of a loot-box preview, in which a few rewards stand further apart and larger than many.
class LootBoxGrid {
 public:
  LootBoxGrid(GridLayout& grid, ILootBoxCellStorage& cells)
      : _grid(grid), _cells(cells), _defaultItemSpacing(grid.Spacing()) {}

  /// Sorts and spaces the cells that have been made for these contents.
  void Arrange(const RewardList& rewards);
  void GrowCells();

 private:
  bool HasFewRewards() const { return CountOf(_rewards) < ManyRewards; }

  GridLayout& _grid;
  ILootBoxCellStorage& _cells;
  Vector2 _defaultItemSpacing;
  std::vector<ERewardType> _rewards;
};

}

}
