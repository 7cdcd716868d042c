/*
 * Declares the installer that adds the experience curve to a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::ExpCalculator::inline Installers {

struct ExpCalculatorInstaller {
  void Install(Container& container) const;
};

}
