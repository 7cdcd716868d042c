/*
 * Registers the loot settings, the label window and the services that create, store, label,
 * collect and credit pick-ups.
 */
#include "battle_flow/item_drop/item_drop_installer.h"

#include "battle_flow/item_drop/item_drop_controller.h"
#include "battle_flow/item_drop/item_drop_pool.h"
#include "battle_flow/item_drop/item_label_controllers.h"
#include "battle_flow/item_drop/stage_item_collector_controller.h"

namespace Game::ItemDrop::inline Installers {

void ItemDropInstaller::Install(Container& container) const {
  container.BindValue(PickUps);
  BindFromTemplate(container, LabelWindow);
  // The label template is the factory's first constructor argument; the others come from the
  // container.
  container.Bind<ItemDropLabelFactory>(Label);
  container.Bind<ItemDropController>();
  container.Bind<ItemDropFactory>();
  container.Bind<ItemDropStorage>();
  container.Bind<LabelSystem>();
  container.Bind<ItemDropLabelStorage>();
  container.Bind<ItemDropViewCollector>();
  container.Bind<StageItemCollectorController>();
}

}
