#pragma once

#include "battle_flow/stage_reward/stage_reward_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"

namespace Game::StageReward {

inline namespace Views {

/// The object that stands on a stage without enemies. It has a collider on the same object, and once taken it flies
/// along its forward axis, which must lead upward.
class StageRewardView final : public Component {
 public:
  using Component::Component;
};

}

inline namespace Settings {

using StageRewardDictionary = OrderedMap<EStageRewardType, Template<StageRewardView>>;

struct StageRewardSettings {
  StageRewardDictionary RewardDictionary;

  const Template<StageRewardView>& GetStageRewardView(EStageRewardType type) const { return RewardDictionary.At(type); }
};

}

}
