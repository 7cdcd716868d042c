/*
 * Holds the reward pop-up's view template and declares its binding.
 */
#pragma once

#include "hub/reward/reward_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Reward::inline Installers {

struct MetaRewardInstaller {
  Template<RewardCanvasView> Window;

  void Install(Container& container) const;
};

}
