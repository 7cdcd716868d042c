/*
 * Binds the inventory screen's classes in three groups: the window with its controllers, the
 * slots, and the equipping of items. The first group leans on the second: InventoryController
 * takes a slot storage and a slot factory, which InventorySlotsInstaller binds.
 */
#include "hub/equipment/inventory/inventory_installers.h"

#include "hub/equipment/inventory/inventory_auto_equip_controller.h"
#include "hub/equipment/inventory/inventory_controller.h"
#include "hub/equipment/inventory/inventory_stats_controller.h"
#include "hub/equipment/inventory/item_equiper_controller.h"
#include "hub/equipment/inventory/slot_factory.h"
#include "hub/equipment/inventory/slot_storage.h"
#include "platform/scene/scene.h"

namespace Meta::Inventory::inline Installers {

void InventoryInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<InventoryController>();
  container.Bind<InventoryStatsController>();
  container.Bind<InventoryAutoEquipController>();
}

void InventorySlotsInstaller::Install(Container& container) const {
  // The craft screen needs this too, as its slot factory takes an ItemCellWriter.
  container.Bind<ItemCellWriter>();
  container.Bind<SlotFactory>();
  container.Bind<SlotStorage>();
}

void ItemInstaller::Install(Container& container) const {
  container.Bind<ItemEquiperController>();
  container.Bind<ItemEquipHandler>();
}

}
