#pragma once

#include "progression/item/item_view.h"
#include "progression/reward/skill_reward_view.h"

namespace Content {

/// The side of a cell that no grid sizes. Any other size scales the whole cell, which stays square.
inline constexpr float ItemCellSize = 160;

/// The cell of an item or a reward, blank until it is filled.
Common::Item::ItemView& ItemCell(SceneObject& root);
/// The cell of skill cards: the skill's tile in a frame that takes the colour of its rarity.
Common::Reward::SkillRewardView& SkillRewardCell(SceneObject& root);

}
