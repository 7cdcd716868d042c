#include "hub/level_reward/level_rewards_installer.h"

#include "hub/level_reward/level_reward_controller.h"
#include "hub/level_reward/level_reward_factory.h"
#include "platform/scene/scene.h"

namespace Meta::LevelReward::inline Installers {

void LevelRewardsInstaller::Install(Container& container) const {
  container.BindValue(Tile);
  BindFromTemplate(container, Window);
  container.Bind<LevelRewardViewsStorage>();
  // The factory first: the controller marks the tiles that it has made.
  container.Bind<LevelRewardFactory>();
  container.Bind<LevelRewardController>();
}

}
