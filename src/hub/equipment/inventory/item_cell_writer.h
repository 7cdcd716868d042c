#pragma once

#include "frame/localization/localization.h"
#include "platform/core/texts.h"
#include "progression/item/item_settings.h"
#include "progression/item/item_view.h"

namespace Meta::Inventory::inline Controllers {

/// Gives a cell the look of an item: its rarity's background, its icon and its level.
class ItemCellWriter {
 public:
  ItemCellWriter(const Common::Item::ItemRarityCell& backgrounds,
                 const Common::Localization::ILocalization& localization)
      : _backgrounds(backgrounds), _localization(localization) {}

  void Write(Common::Item::ItemView& cell, const Common::Item::ItemModel& item) const {
    cell.SetupBackground(_backgrounds.RarityCell(item.ItemData->Rarity));
    cell.SetupIcon(item.Icon);
    cell.SetupText(Format("{0} {1}", _localization.Get("UI/LEVEL_SHORT"), item.ItemData->ItemLv));
  }

 private:
  const Common::Item::ItemRarityCell& _backgrounds;
  const Common::Localization::ILocalization& _localization;
};

}
