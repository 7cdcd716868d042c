/*
 * Registers each arena controller along with the arena settings that its constructor takes by
 * reference.
 */
#include "battle_flow/platforms/platform_installers.h"

#include "battle_flow/platforms/platform_controllers.h"

namespace Game::Platforms::inline Installers {

void PlatformMovementInstaller::Install(Container& container) const {
  container.BindValue(Arenas);
  container.Bind<PlatformMovementController>();
}

void AdventurePlatformInstaller::Install(Container& container) const {
  container.BindValue(Arenas);
  container.Bind<AdventurePlatformController>();
}

}
