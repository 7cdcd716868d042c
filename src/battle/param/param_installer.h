/*
 * Declares the installer for the modifier storage and the calculator.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Param::inline Installers {

struct ParamInstaller {
  void Install(Container& container) const;
};

}
