#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/mediators/mediators.h"

namespace Common::Currency::inline Controllers {

/// Gives the configured starting amount to every currency that the save does not hold: all of them at the first start.
class CurrencyInitializeController final : public ICurrencyInitialize, public Mediators::IPreInitialize {
 public:
  CurrencyInitializeController(ICurrencyStorageInitialize& currencies,
                               const DataProviders::ICurrencyDataProvider& currencyData)
      : _currencies(currencies), _currencyData(currencyData) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  ICurrencyStorageInitialize& _currencies;
  const DataProviders::ICurrencyDataProvider& _currencyData;
  bool _isInitialized = false;
};

}
