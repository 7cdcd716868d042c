/*
 * Holds the icon table that `Install` binds as a value.
 */
#pragma once

#include "frame/currency/currency_icons_settings.h"
#include "platform/core/container.h"

namespace Common::Currency::inline Installers {

struct CurrencyInstaller {
  CurrencyIconsSettings Icons;

  void Install(Container& container) const;
};

}
