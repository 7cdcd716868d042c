#pragma once

#include "progression/item/item_cells.h"

namespace Meta::Inventory::inline Controllers {

/// Gives a cell the look of an item: its rarity's background, its icon and its level.
class ItemCellWriter {
 public:
  ItemCellWriter(const Common::Item::ItemRarityCell& backgrounds,
                 const Common::Localization::ILocalization& localization)
      : _backgrounds(backgrounds), _localization(localization) {}

  void Write(Common::Item::ItemView& cell, const Common::Item::ItemModel& item) const {
    Common::Item::ShowItem(cell, item, _backgrounds, _localization);
  }

 private:
  const Common::Item::ItemRarityCell& _backgrounds;
  const Common::Localization::ILocalization& _localization;
};

}
