/*
 * Binds the item settings and the cell template as values, and the generator and the new-item
 * handler by type, for the container to build.
 */
#include "progression/item/item_installer.h"

#include "progression/item/item_generator_controller.h"
#include "progression/item/item_new_handler.h"

namespace Common::Item::inline Installers {

void ItemInstaller::Install(Container& container) const {
  container.BindValue(Sprites);
  container.BindValue(RarityCells);
  container.BindValue(NameColors);
  container.BindValue(LootBoxes);
  container.BindValue(Cell);
  container.Bind<ItemGeneratorController>();
  container.Bind<ItemNewHandler>();
}

}
