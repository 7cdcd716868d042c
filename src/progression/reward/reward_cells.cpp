/*
 * Builds a reward cell in the look of its kind, and sizes the grid by the number of cells.
 */
#include "progression/reward/reward_cells.h"

#include "platform/scene/scene_object.h"

namespace Common::Reward::inline Controllers {

Item::ItemView& AddKindCell(SceneObject& parent, const Template<Item::ItemView>& recipe, const RewardSettings& looks,
                            const RewardData& reward) {
  Item::ItemView& cell = parent.Instantiate(recipe);
  cell.Object().SetName(EnumName(reward.RewardType));
  // A kind without a configured look keeps what the recipe gave the cell, and still shows its
  // count.
  if (const auto* look = looks.ResourceData(reward.RewardType)) {
    cell.SetupBackground(look->Bg);
    cell.SetupIcon(look->Icon);
  }
  cell.SetupText(reward.Count);
  return cell;
}

void FitRewardGrid(GridLayout& grid, int cellCount) {
  // Three cells are sized 192 by 216, four 160 by 180.
  const bool isLarge = cellCount < ManyRewards;
  grid.SetSpacing(isLarge ? Vector2(45, 20) : Vector2(30, 20));
  grid.SetCellSize(isLarge ? Vector2(192, 216) : Vector2(160, 180));
}

}
