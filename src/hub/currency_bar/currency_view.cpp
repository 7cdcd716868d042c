/*
 * Draws one currency as text and, for energy and the level, as a bar, then redraws it whenever the
 * store reports a change that concerns it. The same lambda does the first drawing and the later
 * ones.
 */
#include "hub/currency_bar/currency_view.h"

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Meta::Inventory::inline Views {

using Common::Currency::ECurrencyType;

void CurrencyView::SetupCurrency(Common::Currency::ICurrencyStorage& currencies,
                                 const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                                 const Common::DataProviders::ICurrencyDataProvider& currencyData) {
  // Copied into the subscription with references to the three services, which therefore have to
  // outlive it. `Bar` is used without a check for `Exp` and `Energy`, so those two need one.
  const auto render = [this, &currencies, &expCalculator, &currencyData] {
    const int amount = currencies.GetCurrency(CurrencyType);
    if (CurrencyType == ECurrencyType::Exp) {
      const int level = currencies.GetCurrency(ECurrencyType::Level);
      Text.SetText(std::to_string(level));
      Bar->SetFillAmount(Fraction(amount, expCalculator.MaxLevelExp(level)));
    } else if (CurrencyType == ECurrencyType::Energy) {
      const int maximum = currencyData.GetMaxValue(ECurrencyType::Energy);
      Text.SetText(Format("{0}/{1}", amount, maximum));
      Bar->SetFillAmount(Fraction(amount, maximum));
    } else if (CurrencyType == ECurrencyType::Soft || CurrencyType == ECurrencyType::Hard) {
      Text.SetText(std::to_string(amount));
    }
  };
  _currencyChanged = currencies.OnCurrencyChange.Subscribe([this, render](ECurrencyType type, int) {
    // The `Exp` view also shows the level, so a `Level` change counts as an `Exp` change here.
    if (CurrencyType == (type == ECurrencyType::Level ? ECurrencyType::Exp : type)) render();
  });
  // The store reports changes only, so the starting amount has to be drawn by hand.
  render();
}

}
