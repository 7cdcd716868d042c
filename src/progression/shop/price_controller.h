#pragma once

#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// Writes a price and its currency. The scenes that show prices bind it.
class PriceController final : public IPriceController {
 public:
  std::string GetOldPrice(double price, float discount, std::string_view isoCode) const override;
  std::string GetPrice(double price, std::string_view isoCode) const override;
};

}
