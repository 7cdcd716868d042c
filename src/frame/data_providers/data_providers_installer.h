/*
 * Declares the single entry point that binds the data providers.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::DataProviders::inline Installers {

struct DataProvidersInstaller {
  void Install(Container& container) const;
};

}
