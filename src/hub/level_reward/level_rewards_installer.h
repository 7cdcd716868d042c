/*
 * Carries the templates of the reward panel and its tile, and declares their binding step.
 */
#pragma once

#include "hub/level_reward/level_reward_views.h"
#include "platform/core/container.h"

namespace Meta::LevelReward::inline Installers {

struct LevelRewardsInstaller {
  Template<LevelRewardCanvasView> Window;
  Template<LevelRewardView> Tile;

  void Install(Container& container) const;
};

}
