#pragma once

#include <functional>
#include <string>

#include "frame/currency/currency.h"
#include "playtest/driver.h"

/// The real game, with the shortcuts that tests of every feature need.
class TestGame : public Playtest::Driver {
 public:
  /// Replaces a configuration text from the next start on, so that a test does not depend on the shipped numbers.
  void Configure(Common::Config::EConfigType type, std::string text) {
    Options.ConfigOverrides[type] = std::move(text);
  }

  /// The text under a key of the save.
  std::string Stored(const std::string& key) { return Store().GetString(key); }
  void SetStored(const std::string& key, std::string text) { Store().SetString(key, std::move(text)); }

  Common::Currency::ICurrencyStorage& Currencies() { return Get<Common::Currency::ICurrencyStorage>(); }
  int Amount(Common::Currency::ECurrencyType currency) { return Currencies().GetCurrency(currency); }
  void SetAmount(Common::Currency::ECurrencyType currency, int amount) { Currencies().SetCurrency(currency, amount); }

  float Speed() { return Get<Time>().TimeScale(); }
  /// The parameters of the last analytics event of that name, as "key : value" lines.
  std::string LastEvent(const std::string& name) const {
    const std::string heading = "<b>Event: " + name + "</b>\n";
    for (auto entry = Logged.rbegin(); entry != Logged.rend(); ++entry) {
      if (entry->starts_with(heading)) return entry->substr(heading.size());
    }
    return "";
  }
  /// Runs until something comes true, and returns the game time that took.
  float SecondsUntil(const std::function<bool()>& isTrue) { return Measure(&Time::Now, isTrue); }
  float RealSecondsUntil(const std::function<bool()>& isTrue) { return Measure(&Time::UnscaledNow, isTrue); }

 private:
  float Measure(double (Time::*now)() const, const std::function<bool()>& isTrue) {
    const double start = (Get<Time>().*now)();
    Until(isTrue, "the awaited moment", 30);
    return static_cast<float>((Get<Time>().*now)() - start);
  }
};
