#pragma once

#include "frame/currency/currency_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"

namespace Common::Currency {

inline namespace Data {

using CurrencyTable = OrderedMap<ECurrencyType, int>;

}

inline namespace Interfaces {

/// Every amount that the player owns. There is no floor and no cap: callers test the price or the maximum first.
struct ICurrencyStorage : Interface {
  /// Raised with the new amount, after it has been saved.
  Event<ECurrencyType, int> OnCurrencyChange;

  /// Adding 0 is no change.
  virtual void AddCurrency(ECurrencyType currencyType, int value) = 0;
  /// Counts as a change even when the amount stays the same.
  virtual void SetCurrency(ECurrencyType currencyType, int value) = 0;
  virtual void SpendCurrency(ECurrencyType currencyType, int value) = 0;
  virtual int GetCurrency(ECurrencyType currencyType) const = 0;
  virtual bool HaveCurrencyForCost(ECurrencyType currencyType, int value) const = 0;
};

/// The currency store as its start-up step sees it.
struct ICurrencyStorageInitialize : Interface {
  virtual bool HasData() const = 0;
  /// Takes from the table the amounts that the store lacks or cannot be played with, without raising or saving
  /// anything.
  virtual void SetupDefaultValues(const CurrencyTable& defaults) = 0;
};

struct ICurrencyInitialize : Interface {};

}

}
