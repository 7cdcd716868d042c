/*
 * Binds the item card's view, made from the window's template, together with the card writer and
 * the controller that use it.
 */
#include "hub/equipment/item_info/item_info_installer.h"

#include "hub/equipment/item_info/item_info_controller.h"
#include "platform/scene/scene.h"

namespace Meta::ItemInfo::inline Installers {

void ItemInfoInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<Common::Inventory::ItemCardWriter>();
  container.Bind<ItemInfoController>();
}

}
