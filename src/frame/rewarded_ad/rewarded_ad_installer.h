#pragma once

#include "frame/rewarded_ad/rewarded_ad.h"
#include "platform/core/container.h"

namespace Plugins::RewardedAd::inline Installers {

struct RewardedAdInstaller {
  RewardedAdSettings AdSettings;
  /// A source of adverts to bind in place of the stub. It must outlive the container.
  IAdController* Ads = nullptr;

  void Install(Container& container) const;
};

}
