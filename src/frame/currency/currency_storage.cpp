/*
 * Keeps the amounts in a saved record. Adding and spending both go through `SetCurrency`, which
 * stores, saves and then notifies; only the start-up defaults bypass it.
 */
#include "frame/currency/currency_storage.h"

#include "platform/core/numbers.h"

namespace Common::Currency::inline Controllers {
namespace {

/// No play leads to such an amount, and none would lead away from it.
bool LocksEveryBattle(ECurrencyType currencyType, int amount) {
  return (currencyType == ECurrencyType::Stage && amount < 1) || (currencyType == ECurrencyType::Energy && amount < 0);
}

}

void CurrencyStorage::AddCurrency(ECurrencyType currencyType, int value) {
  // The sum is made in 64 bits so that it cannot overflow: 2147483647 + 1 is cut back to
  // 2147483647.
  if (value != 0) SetCurrency(currencyType, Saturate(std::int64_t{GetCurrency(currencyType)} + value));
}

void CurrencyStorage::SetCurrency(ECurrencyType currencyType, int value) {
  Record()[currencyType] = value;
  Save();
  OnCurrencyChange.Raise(currencyType, GetCurrency(currencyType));
}

void CurrencyStorage::SpendCurrency(ECurrencyType currencyType, int value) {
  // A currency without an entry is left alone, with no save and no event.
  if (Record().Contains(currencyType)) {
    SetCurrency(currencyType, Saturate(std::int64_t{GetCurrency(currencyType)} - value));
  }
}

bool CurrencyStorage::HaveCurrencyForCost(ECurrencyType currencyType, int value) const {
  // Without an entry even a price of 0 cannot be paid.
  return Record().Contains(currencyType) && GetCurrency(currencyType) >= value;
}

void CurrencyStorage::SetupDefaultValues(const CurrencyTable& defaults) {
  CurrencyTable amounts = defaults;
  for (const auto& [currencyType, amount] : Record()) {
    // Saved amounts replace the defaults unless they would block play: a saved `Soft` of 0 stays,
    // but a saved `Stage` of 0 gives way to the default.
    if (!LocksEveryBattle(currencyType, amount)) amounts[currencyType] = amount;
  }
  Adopt(std::move(amounts));
}

}
