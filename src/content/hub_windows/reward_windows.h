/*
 * Declares the builders of the reward and loot box preview windows, which return their canvas
 * views.
 */
#pragma once

#include "hub/loot_box_info/loot_box_info_canvas_view.h"
#include "hub/reward/reward_canvas_view.h"

namespace Content {

Meta::Reward::RewardCanvasView& RewardWindow(SceneObject& root);
Meta::LootBoxInfo::LootBoxInfoCanvasView& LootBoxPreviewWindow(SceneObject& root);

}
