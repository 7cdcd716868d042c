/*
 * Serves currency amounts, caps and refill terms straight from three loaded structures, which hold
 * their defaults until `SetupData` has run.
 */
#pragma once

#include "frame/data_providers/currency_data.h"
#include "frame/data_providers/data_provider.h"

namespace Common::DataProviders::inline Controllers {

/// Starting amounts and caps, and the terms on which energy and tickets are refilled.
class CurrencyDataProvider final : public ICurrencyDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  int GetDefaultValue(Currency::ECurrencyType currencyType) const override {
    return _currencies.DefaultValues.ValueOr(currencyType);
  }
  // The -1 keeps "no cap" apart from a cap of 0, so test for it before using the result as a
  // limit.
  int GetMaxValue(Currency::ECurrencyType currencyType) const override {
    return _currencies.MaxValues.ValueOr(currencyType, -1);
  }
  const Data::EnergyData& EnergyData() const override { return _energy; }
  const Data::TicketData& TicketData() const override { return _tickets; }

 private:
  void LoadTexts() override;

  CurrencyData _currencies;
  Data::EnergyData _energy;
  Data::TicketData _tickets;
};

}
