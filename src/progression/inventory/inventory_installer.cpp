/*
 * Registers the inventory's item storage and its two controllers with the container by type alone,
 * since this installer has no settings to pass on.
 */
#include "progression/inventory/inventory_installer.h"

#include "progression/inventory/hero_info_controller.h"
#include "progression/inventory/inventory_initialize_controller.h"
#include "progression/inventory/inventory_storage.h"

namespace Common::Inventory::inline Installers {

void InventoryStorageInstaller::Install(Container& container) const {
  container.Bind<InventoryStorage>();
  container.Bind<HeroInfoController>();
  container.Bind<InventoryInitializeController>();
}

}
