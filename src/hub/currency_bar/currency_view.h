#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Meta::Inventory::inline Views {

struct CurrencyParts {
  /// `Soft`, `Hard`, `Energy`, or `Exp` for the player's level.
  Common::Currency::ECurrencyType CurrencyType;
  Platform::Text& Text;
  /// Only energy and the level have a bar.
  Image* Bar = nullptr;
  Button* AddButton = nullptr;
};

/// One amount of the currency bar, kept up to date from the store.
class CurrencyView final : public View<CurrencyParts> {
 public:
  using View::View;

  void SetupCurrency(Common::Currency::ICurrencyStorage& currencies,
                     const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                     const Common::DataProviders::ICurrencyDataProvider& currencyData);

 private:
  Subscription _currencyChanged;
};

}
