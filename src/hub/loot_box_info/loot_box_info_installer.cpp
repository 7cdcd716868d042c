/*
 * Registers the preview window from its template, then its controller, the cell factory and the
 * cell store that both work with.
 */
#include "hub/loot_box_info/loot_box_info_installer.h"

#include "hub/loot_box_info/loot_box_info_controller.h"
#include "platform/scene/scene.h"

namespace Meta::LootBoxInfo::inline Installers {

void LootBoxInfoInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<LootBoxInfoController>();
  container.Bind<LootBoxItemsFactory>();
  container.Bind<LootBoxItemsViewStorage>();
}

}
