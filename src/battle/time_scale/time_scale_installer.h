/*
 * Declares the step that adds the speed control to the container.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::TimeScale::inline Installers {

struct TimeScaleInstaller {
  void Install(Container& container) const;
};

}
