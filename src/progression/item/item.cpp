/*
 * Maps reward kinds to item rarities and turns saved seed records back into items.
 */
#include "progression/item/item.h"

#include <utility>

namespace Common::Item::inline Controllers {

EItemRarity ItemRarityGetter::GetItemRarityByRewardType(Reward::ERewardType type) {
  switch (type) {
    case Reward::ERewardType::ItemRare: return EItemRarity::Rare;
    case Reward::ERewardType::ItemEpic: return EItemRarity::Epic;
    case Reward::ERewardType::ItemLegendary: return EItemRarity::Legendary;
    default: return EItemRarity::Common;
  }
}

ItemList RebuildItems(IItemGeneratorController& generator, const ItemDataList& records) {
  ItemList items;
  for (const ItemDataPtr& record : records) {
    // A record that yields null is skipped, so the result can be shorter than `records` and
    // positions in the two need not match.
    if (ItemPtr item = generator.GenerateItemFromItemInfo(record)) items.push_back(std::move(item));
  }
  return items;
}

}
