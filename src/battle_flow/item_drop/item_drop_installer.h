/*
 * Carries the loot settings and the two label templates into a container when `Install` is called.
 */
#pragma once

#include "battle_flow/item_drop/drop_item_settings.h"
#include "battle_flow/item_drop/item_label_views.h"
#include "platform/core/container.h"

namespace Game::ItemDrop::inline Installers {

struct ItemDropInstaller {
  DropItemSettings PickUps;
  Template<ItemDropLabelView> Label;
  Template<ItemLabelCanvasView> LabelWindow;

  void Install(Container& container) const;
};

}
