#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/reward/reward_data.h"

namespace Meta::Reward::inline Views {

struct TestRewardParts {
  std::vector<Common::Reward::RewardData> RewardDatas;
};

/// The list that the developer panel's reward button gives.
class TestRewardView final : public View<TestRewardParts> {
 public:
  using View::View;
};

}
