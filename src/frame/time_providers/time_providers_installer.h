/*
 * Declares the installer that adds the clock to the container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::TimeProviders::inline Installers {

struct TimeProviderInstaller {
  void Install(Container& container) const;
};

}
