#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/mediators/mediators.h"

namespace Common::Currency::inline Controllers {

/// Gives the configured starting amount to every currency that the save does not hold: all of them at the first start.
class CurrencyInitializeController final : public ICurrencyInitialize, public Mediators::IPreInitialize {
 public:
  CurrencyInitializeController(ICurrencyStorageInitialize& currencyStorage,
                               const DataProviders::ICurrencyDataProvider& currencyDataProvider)
      : _currencyStorage(currencyStorage), _currencyDataProvider(currencyDataProvider) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  ICurrencyStorageInitialize& _currencyStorage;
  const DataProviders::ICurrencyDataProvider& _currencyDataProvider;
  bool _isInitialized = false;
};

}
