/*
 * Registers the craft screen's classes with a container, in two separate steps. The bench storage
 * has an installer of its own, so it can live in another container than the window and its
 * controllers.
 */
#include "hub/equipment/craft/craft_installers.h"

#include "hub/equipment/craft/craft_bench_storage.h"
#include "hub/equipment/craft/craft_controller.h"
#include "hub/equipment/craft/craft_inventory.h"
#include "hub/equipment/craft/fragment_controllers.h"
#include "hub/equipment/craft/fragment_storage.h"
#include "platform/scene/scene.h"

namespace Meta::Craft::inline Installers {

void CraftBenchInstaller::Install(Container& container) const { container.Bind<CraftBenchStorage>(); }

void CraftInstaller::Install(Container& container) const {
  // Supplies the CraftCanvasView that the grid controller and both factories below take.
  BindFromTemplate(container, Window);
  container.Bind<CraftInventoryController>();
  container.Bind<CraftInventorySlotFactory>();
  container.Bind<CraftInventorySlotStorage>();
  container.Bind<CraftFragmentStorage>();
  container.Bind<FragmentFullHandler>();
  container.Bind<CraftRecipe>();
  container.Bind<CraftController>();
  container.Bind<FragmentFactory>();
  container.Bind<FragmentStorage>();
}

}
