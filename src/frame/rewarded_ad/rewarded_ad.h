#pragma once

#include <functional>
#include <string>

#include "frame/rewarded_ad/rewarded_ad_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Plugins::RewardedAd {

inline namespace Settings {

/// How the game introduces itself to an advertising service.
struct RewardedAdSettings {
  std::string AndroidGameId;
  bool TestMode = true;
};

}

inline namespace Interfaces {

/// A source of adverts that the player may watch for a reward. Offer one only while `IsReadyRewarded`.
struct IAdController : Interface {
  Event<> OnRewardVideoIsReady;

  virtual bool IsReadyRewarded() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  /// Shows an advert and reports its outcome once, possibly before returning.
  virtual void ShowRewarded(std::function<void(EShowResult)> onComplited) = 0;
};

struct IRewardedAdInitializeController : Interface {
  virtual void Initialize() = 0;
};

}

}
