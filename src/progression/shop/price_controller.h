#pragma once

#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// Writes a price in real money and its currency.
class PriceController final : public IPriceController {
 public:
  std::string GetOldPrice(double price, float discount, std::string_view isoCode) const override;
  std::string GetPrice(double price, std::string_view isoCode) const override;
};

}
