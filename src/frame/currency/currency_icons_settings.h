/*
 * Maps currencies to their icons, wrapped in a struct of its own so that the container can bind it
 * as one value.
 */
#pragma once

#include "frame/currency/currency_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"

namespace Common::Currency::inline Settings {

using CurrenciesIconsDictionary = OrderedMap<ECurrencyType, Sprite>;

struct CurrencyIconsSettings {
  CurrenciesIconsDictionary CurrenciesIcons;

  /// Null for a currency without an icon.
  Sprite CurrencyIcon(ECurrencyType currencyType) const { return CurrenciesIcons.ValueOr(currencyType); }
};

}
