/*
 * Holds the configured reward looks and the skill card template, and binds them together with the
 * reward services.
 */
#pragma once

#include "platform/core/container.h"
#include "progression/reward/reward_settings.h"
#include "progression/reward/skill_reward_view.h"

namespace Common::Reward::inline Installers {

struct RewardInstaller {
  RewardSettings Looks;
  Template<SkillRewardView> SkillCell;

  void Install(Container& container) const;
};

}
