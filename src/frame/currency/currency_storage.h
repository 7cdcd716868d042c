#pragma once

#include "frame/currency/currency.h"
#include "frame/data_storage/record_storage.h"

namespace Common::Currency::inline Controllers {

/// The saved table of amounts. They stop at the ends of the 32-bit range, and have no other bounds.
class CurrencyStorage final : public ICurrencyStorage,
                              public ICurrencyStorageInitialize,
                              public DataStorage::RecordStorage<CurrencyTable> {
 public:
  CurrencyStorage() : RecordStorage("CurrencyStorage") {}

  void AddCurrency(ECurrencyType currencyType, int value) override;
  void SetCurrency(ECurrencyType currencyType, int value) override;
  void SpendCurrency(ECurrencyType currencyType, int value) override;
  int GetCurrency(ECurrencyType currencyType) const override { return Record().ValueOr(currencyType); }
  bool HaveCurrencyForCost(ECurrencyType currencyType, int value) const override;

  bool HasData() const override { return HasRecord(); }
  void SetupDefaultValues(const CurrencyTable& defaults) override;
};

}
