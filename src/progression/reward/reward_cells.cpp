#include "progression/reward/reward_cells.h"

namespace Common::Reward::inline Controllers {

void ShowRewardKind(Item::IItemView& cell, const RewardSettings& looks, const RewardData& reward) {
  if (const auto* look = looks.ResourceData(reward.RewardType)) {
    cell.SetupBackground(look->Bg);
    cell.SetupIcon(look->Icon);
  }
  cell.SetupText(reward.Count);
}

void FitRewardGrid(GridLayout& grid, int cellCount) {
  const bool isLarge = cellCount < 4;
  grid.SetSpacing(isLarge ? Vector2(45, 20) : Vector2(30, 20));
  grid.SetCellSize(isLarge ? Vector2(192, 216) : Vector2(160, 180));
}

}
