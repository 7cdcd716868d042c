#pragma once

#include "frame/localization/localization.h"
#include "progression/item/item_settings.h"
#include "progression/item/item_view.h"

namespace Common::Item::inline Controllers {

/// Gives a cell the item's icon, the background of its rarity and its level.
void ShowItem(IItemView& cell, const ItemModel& item, const ItemRarityCell& backgrounds,
              const Localization::ILocalization& texts);

}
