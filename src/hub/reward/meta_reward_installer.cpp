/*
 * Registers the reward pop-up's view from its template, then the controller that takes it.
 */
#include "hub/reward/meta_reward_installer.h"

#include "hub/reward/meta_reward_controller.h"
#include "platform/scene/scene.h"

namespace Meta::Reward::inline Installers {

void MetaRewardInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<MetaRewardController>();
}

}
