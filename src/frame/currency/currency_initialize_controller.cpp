/*
 * Collects a default for every currency and hands the table to the store, which decides which ones
 * to take.
 */
#include "frame/currency/currency_initialize_controller.h"

#include <utility>

namespace Common::Currency::inline Controllers {

void CurrencyInitializeController::Initialize() {
  // Sets the flag while testing it, so later calls do nothing.
  if (std::exchange(_isInitialized, true)) return;
  CurrencyTable defaults;
  for (const ECurrencyType currencyType : EnumValues<ECurrencyType>()) {
    defaults[currencyType] = _currencyData.GetDefaultValue(currencyType);
  }
  _currencies.SetupDefaultValues(defaults);
}

}
