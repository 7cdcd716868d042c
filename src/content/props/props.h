#pragma once

#include "battle_flow/item_drop/drop_item_settings.h"
#include "battle_flow/portal/portal_view.h"
#include "battle_flow/result_chest/chest_view.h"
#include "battle_flow/stage_reward/stage_reward_view.h"

// The things that lie on the road of a battle. Each has a source file of its own.

namespace Content {

inline constexpr float PropInkWidth = 0.025f;

Game::ResultChest::ChestView& Chest(SceneObject& root);
Game::Portal::PortalSettings PortalTable();
Game::StageReward::StageRewardSettings StageRewardTable();
Game::ItemDrop::DropItemSettings DropItemTable();

}
