#pragma once

#include <string>

#include "frame/currency/currency.h"
#include "platform/core/texts.h"

namespace Meta::Shop::inline Controllers {

/// The price in digits, red when the player cannot pay it.
inline std::string PriceText(const Common::Currency::ICurrencyStorage& purse, Common::Currency::ECurrencyType currency,
                             int price) {
  return Format(purse.HaveCurrencyForCost(currency, price) ? "{0}" : "<color=red>{0}</color>", price);
}

}
