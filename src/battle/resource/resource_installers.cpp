/*
 * Binds the regeneration controllers together with one of two dispatchers, for the living hero or
 * for everybody.
 */
#include "battle/resource/resource_installers.h"

#include "battle/resource/resource_controllers.h"
#include "battle/resource/resource_system.h"

namespace Game::Systems::Resource::inline Installers {
namespace {

// A kind left out here would not regenerate, as the dispatcher would find no controller for it.
void BindResourceControllers(Container& container) {
  container.Bind<MannaResourceController>();
  container.Bind<FurryResourceController>();
  container.Bind<EnergyResourceController>();
}

}

void ResourceSystemInstaller::Install(Container& container) const {
  BindResourceControllers(container);
  container.Bind<ResourceSystem>();
}

void HeroResourceSystemInstaller::Install(Container& container) const {
  BindResourceControllers(container);
  container.Bind<HeroResourceSystem>();
}

}
