#pragma once

#include "frame/rewarded_ad/rewarded_ad.h"

namespace Plugins::RewardedAd::inline Controllers {

/// The game carries no adverts: none is ever ready, so every offer of one stays hidden or disabled.
class StubAdController final : public IAdController {
 public:
  bool IsReadyRewarded() const override { return false; }
  void Initialize(const std::string&, bool) override {}
  void ShowRewarded(std::function<void(EShowResult)> onComplited) override {
    if (onComplited) onComplited(EShowResult::Finished);
  }
};

}
