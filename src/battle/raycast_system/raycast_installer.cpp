/*
 * Binds the controller that turns taps into the hero's target.
 */
#include "battle/raycast_system/raycast_installer.h"

#include "battle/raycast_system/raycast_controller.h"

namespace Game::Systems::RaycastSystem::inline Installers {

void RaycastInstaller::Install(Container& container) const { container.Bind<RaycastController>(); }

}
