/*
 * Carries the item settings and the cell template, which must be filled in before `Install` hands
 * them to the container.
 */
#pragma once

#include "platform/core/container.h"
#include "progression/item/item_settings.h"
#include "progression/item/item_view.h"

namespace Common::Item::inline Installers {

struct ItemInstaller {
  ItemSpriteSetting Sprites;
  ItemRarityCell RarityCells;
  ItemNameColorSettings NameColors;
  LootBoxSettings LootBoxes;
  Template<ItemView> Cell;

  void Install(Container& container) const;
};

}
