#pragma once

#include <string>

#include "frame/currency/currency.h"
#include "platform/core/texts.h"

namespace Common::Currency::inline Controllers {

/// The price in digits, red when the player cannot pay it.
inline std::string PriceText(int price, bool canPay) {
  return Format(canPay ? "{0}" : "<color=red>{0}</color>", price);
}

inline std::string PriceText(const ICurrencyStorage& purse, ECurrencyType currency, int price) {
  return PriceText(price, purse.HaveCurrencyForCost(currency, price));
}

}
