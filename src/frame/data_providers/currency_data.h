#pragma once

#include "frame/currency/currency_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"

namespace Common::DataProviders {

inline namespace Data {

/// The amounts at the first start, and the caps of the currencies that have one.
struct CurrencyData {
  OrderedMap<Currency::ECurrencyType, int> DefaultValues;
  OrderedMap<Currency::ECurrencyType, int> MaxValues;

  RECORD_FIELDS(DefaultValues, MaxValues);
};

struct EnergyData {
  /// Seconds per recovery step.
  int EnergyTimer = 0;
  /// Energy regained per step.
  int EnergyRecovery = 0;
  /// A refill costs `HardCost` and gives `HardAmount`; an advert gives `AdAmount`.
  int HardCost = 0;
  int HardAmount = 0;
  int AdAmount = 0;
  /// While false, battles cost no energy.
  bool IsEnabled = false;

  RECORD_FIELDS(EnergyTimer, EnergyRecovery, HardCost, HardAmount, AdAmount, IsEnabled);
};

/// One purchase of tickets.
struct TicketData {
  int HardCost = 0;
  int TicketAmount = 0;

  CONSTRUCTOR_FIELDS(HardCost, TicketAmount);
};

}

inline namespace Interfaces {

struct ICurrencyDataProvider : Interface {
  virtual int GetDefaultValue(Currency::ECurrencyType currencyType) const = 0;
  /// -1 for a currency without a cap.
  virtual int GetMaxValue(Currency::ECurrencyType currencyType) const = 0;
  virtual const Data::EnergyData& EnergyData() const = 0;
  virtual const Data::TicketData& TicketData() const = 0;
};

}

}
