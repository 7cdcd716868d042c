/*
 * Binds the effect settings as a value, along with the factory and the storage that form the pool.
 */
#include "battle/effects/effects_installer.h"

#include "battle/effects/effects_pool.h"

namespace Game::Effects::inline Installers {

void EffectsInstaller::Install(Container& container) const {
  container.BindValue(Settings);
  container.Bind<EffectsFactory>();
  container.Bind<EffectsStorage>();
}

}
