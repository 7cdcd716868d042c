#pragma once

#include <string>
#include <vector>

#include "frame/rewarded_ad/rewarded_ad.h"
#include "platform/core/date_time.h"
#include "platform/core/device_info.h"
#include "platform/core/log.h"

namespace Playtest {

inline constexpr int StepsPerSecond = 60;

/// A wall clock that moves with the game's steps, and when it is told to.
class VirtualClock final : public IClock {
 public:
  ZonedTime ZonedNow() const override {
    return {_start + TimeSpan(_steps * 1000 / StepsPerSecond), std::chrono::minutes(0)};
  }

  void Set(DateTime time) { Move(time - Now()); }
  void Move(TimeSpan span) { _start += span; }
  void Step(int steps = 1) { _steps += steps; }

 private:
  DateTime _start = *ParseDateTime("2030-01-15T12:00:00");
  std::int64_t _steps = 0;
};

/// Writes the address to the log in place of opening it.
class LoggedLinks final : public ILinkOpener {
 public:
  void OpenUrl(const std::string& address) override { Log::Info("Link: " + address); }
};

/// Always has an advert, which ends at once with the chosen result.
class PretendedAds final : public Plugins::RewardedAd::IAdController {
 public:
  Plugins::RewardedAd::EShowResult Result{};

  bool IsReadyRewarded() const override { return true; }
  void Initialize(const std::string&, bool) override {}
  void ShowRewarded(std::function<void(Plugins::RewardedAd::EShowResult)> onComplited) override { onComplited(Result); }
};

}
