#pragma once

#include <vector>

#include "frame/localization/localization.h"
#include "platform/ui/text.h"
#include "progression/inventory/hero_info_view.h"
#include "progression/item/item_settings.h"
#include "progression/item/item_view.h"

namespace Common::Inventory {

inline namespace Views {

/// What the item cards of the hub and of the battle both show.
struct ItemCardParts {
  Item::ItemView& ItemView;
  Text& ItemName;
  /// As many as an item can have parameters.
  std::vector<InventoryStatsView*> StatsViews;
  /// Says that a bonus in percent is a share of the hero's own value; shown for an item that has one.
  Text* ShareNote = nullptr;
};

}

inline namespace Controllers {

/// Writes an item onto a card: its cell, its name in its rarity's colour, a line for each parameter, and the note on
/// percentages where they need it.
class ItemCardWriter {
 public:
  ItemCardWriter(const Item::ItemRarityCell& cells, const Item::ItemNameColorSettings& colors,
                 const Localization::ILocalization& localization, const Localization::ILocalizationItem& itemNames,
                 const Localization::ILocalizationParam& paramNames)
      : _cells(cells), _colors(colors), _localization(localization), _itemNames(itemNames), _paramNames(paramNames) {}

  void Write(const ItemCardParts& card, const Item::ItemModel& item) const;

 private:
  const Item::ItemRarityCell& _cells;
  const Item::ItemNameColorSettings& _colors;
  const Localization::ILocalization& _localization;
  const Localization::ILocalizationItem& _itemNames;
  const Localization::ILocalizationParam& _paramNames;
};

}

}
