#pragma once

#include "battle/time_scale/time_scale_controller.h"

namespace Game::TimeScale::inline Installers {

struct TimeScaleInstaller {
  void Install(Container& container) const { container.Bind<TimeScaleController>(); }
};

}
