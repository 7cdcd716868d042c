#pragma once

#include "platform/ui/layout.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_data.h"
#include "progression/reward/reward_settings.h"

namespace Common::Reward::inline Controllers {

/// Gives a cell the look of the reward's kind, and its count.
void ShowRewardKind(Item::IItemView& cell, const RewardSettings& looks, const RewardData& reward);

/// Sizes the grid of a reward list: a few cells are shown larger than many.
void FitRewardGrid(GridLayout& grid, int cellCount);

}
