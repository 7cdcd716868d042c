/*
 * Fills an event's parameters with the player's current amounts. Each setter reads the currency
 * store at the moment of the call and writes the amount under a fixed key, so calling it again
 * overwrites the earlier value.
 */
#pragma once

#include "frame/analytics/analytics.h"
#include "frame/currency/currency.h"

namespace Common::Analitycs::inline Controllers {

/// Reads the standard parameters from the currency store.
class AnalyticsHelper final : public IAnalyticsHelper {
 public:
  explicit AnalyticsHelper(const Currency::ICurrencyStorage& currencies) : _currencies(currencies) {}

  void SetStage(AnalyticsParameters& parameters) const override { parameters["stage"] = Amount(Kind::Stage); }
  void SetSoft(AnalyticsParameters& parameters) const override { parameters["soft"] = Amount(Kind::Soft); }
  void SetHard(AnalyticsParameters& parameters) const override { parameters["hard"] = Amount(Kind::Hard); }
  void SetEnergy(AnalyticsParameters& parameters) const override { parameters["energy"] = Amount(Kind::Energy); }

 private:
  using Kind = Currency::ECurrencyType;

  int Amount(Kind kind) const { return _currencies.GetCurrency(kind); }

  // Only a reference is held, so the store must outlive this helper.
  const Currency::ICurrencyStorage& _currencies;
};

}
