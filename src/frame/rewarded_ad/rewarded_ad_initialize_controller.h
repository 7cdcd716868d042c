#pragma once

#include "frame/rewarded_ad/rewarded_ad.h"

namespace Plugins::RewardedAd::inline Controllers {

/// Connects to the advertising service at each scene's start-up, unless an advert is ready already.
class RewardedAdInitializeController final : public IRewardedAdInitializeController {
 public:
  RewardedAdInitializeController(IAdController& ads, const RewardedAdSettings& settings)
      : _ads(ads), _settings(settings) {}

  void Initialize() override {
    if (!_ads.IsReadyRewarded()) _ads.Initialize(_settings.AndroidGameId, _settings.TestMode);
  }

 private:
  IAdController& _ads;
  const RewardedAdSettings& _settings;
};

}
