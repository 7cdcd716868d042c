/*
 * Fills one cell from an item, taking rarity and level from its seed record and the icon from the
 * rebuilt model.
 */
#include "progression/item/item_cells.h"

#include "platform/core/texts.h"

namespace Common::Item::inline Controllers {

void ShowItem(IItemView& cell, const ItemModel& item, const ItemRarityCell& backgrounds,
              const Localization::ILocalization& texts) {
  cell.SetupBackground(backgrounds.RarityCell(item.ItemData->Rarity));
  cell.SetupIcon(item.Icon);
  cell.SetupText(Format("{0} {1}", texts.Get("UI/LEVEL_SHORT"), item.ItemData->ItemLv));
}

}
