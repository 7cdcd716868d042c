/*
 * Formats real-money prices as a number followed by its currency, and works out the price before a
 * discount.
 */
#include "progression/shop/price_controller.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/texts.h"

namespace Common::Shop::inline Controllers {
namespace {

/// Makes a round price end in ".9". Prices in roubles stay whole.
constexpr float OldPriceCut = 0.1f;

// Codes without a sign of their own are shown as they are.
std::string_view CurrencyText(std::string_view isoCode) {
  if (isoCode == "USD") return "$";
  if (isoCode == "RUB") return "РУБ";
  return isoCode;
}

}

std::string PriceController::GetOldPrice(double price, float discount, std::string_view isoCode) const {
  // For 7.99 at 20 percent: 7.99 / 0.8 is 9.9875, rounded up to 10, then cut to 9.9; in roubles it
  // stays 10.
  float oldPrice = std::ceil(static_cast<float>(price) / (discount / -100 + 1));
  if (isoCode != "RUB") oldPrice -= OldPriceCut;
  return Format("{0} {1}", oldPrice, CurrencyText(isoCode));
}

std::string PriceController::GetPrice(double price, std::string_view isoCode) const {
  return fmt::format("{} {}", price, CurrencyText(isoCode));
}

}
