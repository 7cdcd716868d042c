#pragma once

#include "frame/currency/currency_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"

namespace Common::Currency::inline Settings {

struct CurrencyIconsSettings {
  OrderedMap<ECurrencyType, Sprite> CurrenciesIcons;

  /// Null for a currency without an icon.
  Sprite CurrencyIcon(ECurrencyType currencyType) const { return CurrenciesIcons.ValueOr(currencyType); }
};

}
