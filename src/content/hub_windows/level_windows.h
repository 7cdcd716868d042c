/*
 * Declares builders that take the scene object to build under and return by reference the view
 * they make.
 */
#pragma once

#include "hub/level_notify/level_notify_canvas_view.h"
#include "hub/level_reward/level_reward_views.h"

namespace Content {

Meta::LevelNotify::LevelNotifyCanvasView& LevelUpWindow(SceneObject& root);
Meta::LevelReward::LevelRewardCanvasView& LevelTrackWindow(SceneObject& root);
Meta::LevelReward::LevelRewardView& LevelRewardTile(SceneObject& root);

}
