/*
 * Replaces saved item data with live items, at most once per controller.
 */
#include "progression/inventory/inventory_initialize_controller.h"

#include <utility>

namespace Common::Inventory::inline Controllers {

void InventoryInitializeController::Initialize() {
  // The flag is set before the data check, so a call that finds no data also uses up the run.
  if (std::exchange(_isInitialized, true) || !_inventory.HasData()) return;

  _inventory.SetupDatas(Item::RebuildItems(_generator, _inventory.Data()));
}

}
