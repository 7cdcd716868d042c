#pragma once

#include "battle_flow/portal/portal_buttons_canvas_view.h"
#include "battle_flow/stage_reward/stage_reward_buttons_canvas_view.h"
#include "platform/scene/scene_object.h"

namespace Content {

/// The choice of a portal, where the skills are during a fight.
Game::Portal::PortalButtonsCanvasView& PortalButtonsWindow(SceneObject& root);

Game::StageReward::StageRewardButtonsCanvasView& HealButtonWindow(SceneObject& root);

}
