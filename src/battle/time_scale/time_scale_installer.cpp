/*
 * Registers the battle's speed control, which sets the engine to normal speed when constructed.
 */
#include "battle/time_scale/time_scale_installer.h"

#include "battle/time_scale/time_scale_controller.h"

namespace Game::TimeScale::inline Installers {

void TimeScaleInstaller::Install(Container& container) const { container.Bind<TimeScaleController>(); }

}
