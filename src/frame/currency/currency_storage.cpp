#include "frame/currency/currency_storage.h"

#include "platform/core/numbers.h"

namespace Common::Currency::inline Controllers {

void CurrencyStorage::AddCurrency(ECurrencyType currencyType, int value) {
  if (value != 0) SetCurrency(currencyType, Saturate(std::int64_t{GetCurrency(currencyType)} + value));
}

void CurrencyStorage::SetCurrency(ECurrencyType currencyType, int value) {
  Record()[currencyType] = value;
  Save();
  OnCurrencyChange.Raise(currencyType, GetCurrency(currencyType));
}

void CurrencyStorage::SpendCurrency(ECurrencyType currencyType, int value) {
  if (Record().Contains(currencyType))
    SetCurrency(currencyType, Saturate(std::int64_t{GetCurrency(currencyType)} - value));
}

bool CurrencyStorage::HaveCurrencyForCost(ECurrencyType currencyType, int value) const {
  return Record().Contains(currencyType) && GetCurrency(currencyType) >= value;
}

void CurrencyStorage::SetupDefaultValues(const CurrencyTable& defaults) {
  CurrencyTable amounts = defaults;
  for (const auto& [currencyType, amount] : Record()) amounts[currencyType] = amount;
  Adopt(std::move(amounts));
}

}
