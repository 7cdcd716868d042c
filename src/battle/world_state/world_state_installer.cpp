/*
 * Binds the holder of the phase and the proxy that features talk to.
 */
#include "battle/world_state/world_state_installer.h"

#include "battle/world_state/world_state_controller.h"

namespace Game::WorldState::inline Installers {

void WorldStateInstaller::Install(Container& container) const {
  container.Bind<WorldStateProxyController>();
  container.Bind<WorldStateController>();
}

}
