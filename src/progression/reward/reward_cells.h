#pragma once

#include "platform/ui/layout.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_data.h"
#include "progression/reward/reward_settings.h"

namespace Common::Reward::inline Controllers {

/// Fewer cells than this are shown larger.
inline constexpr int ManyRewards = 4;

/// Makes a cell with the name and the look of the reward's kind, and with its count.
Item::ItemView& AddKindCell(SceneObject& parent, const Template<Item::ItemView>& recipe, const RewardSettings& looks,
                            const RewardData& reward);

/// Sizes the grid of a reward list: a few cells are shown larger than many.
void FitRewardGrid(GridLayout& grid, int cellCount);

}
