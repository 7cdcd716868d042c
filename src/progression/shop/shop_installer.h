/*
 * Declares the installer for the shop's timed offer services.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::Shop::inline Installers {

struct ShopInstaller {
  void Install(Container& container) const;
};

}
