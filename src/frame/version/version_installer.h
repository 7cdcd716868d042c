/*
 * Declares the installer that adds the version controller to the container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::Version::inline Installers {

struct ApplicationVersionInstaller {
  void Install(Container& container) const;
};

}
