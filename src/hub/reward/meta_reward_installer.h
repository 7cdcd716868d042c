#pragma once

#include "hub/reward/meta_reward_controller.h"
#include "platform/scene/scene.h"

namespace Meta::Reward::inline Installers {

struct MetaRewardInstaller {
  Template<RewardCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<MetaRewardController>();
  }
};

}
