#pragma once

#include "hub/level_reward/level_reward_controller.h"
#include "hub/level_reward/level_reward_factory.h"
#include "platform/scene/scene.h"

namespace Meta::LevelReward::inline Installers {

struct LevelRewardsInstaller {
  Template<LevelRewardCanvasView> Window;
  Template<LevelRewardView> Tile;

  void Install(Container& container) const {
    container.BindValue(Tile);
    BindFromTemplate(container, Window);
    container.Bind<LevelRewardViewsStorage>();
    // The factory first: the controller marks the tiles that it has made.
    container.Bind<LevelRewardFactory>();
    container.Bind<LevelRewardController>();
  }
};

}
