/*
 * Translates an item's rarity into its fragment, and a fragment into the reward kind that carries
 * its pictures. Chained, they lead from an Epic item to EpicFragment and on to FragmentEpic.
 */
#pragma once

#include "frame/currency/currency_enums.h"
#include "progression/item/item_enums.h"
#include "progression/reward/reward_enums.h"

namespace Meta::Craft::inline Data {

/// What an item of that rarity is wrecked into.
constexpr Common::Currency::ECurrencyType GetFragmentByItemRarity(Common::Item::EItemRarity rarity) {
  using enum Common::Currency::ECurrencyType;
  switch (rarity) {
    case Common::Item::EItemRarity::Rare: return RareFragment;
    case Common::Item::EItemRarity::Epic: return EpicFragment;
    case Common::Item::EItemRarity::Legendary: return LegendaryFragment;
    // Common and any unlisted rarity end here, so a new rarity needs a case to get another
    // fragment.
    default: return CommonFragment;
  }
}

/// The reward kind whose pictures show that fragment.
constexpr Common::Reward::ERewardType GetRewardByCurrency(Common::Currency::ECurrencyType fragment) {
  using enum Common::Reward::ERewardType;
  switch (fragment) {
    case Common::Currency::ECurrencyType::RareFragment: return FragmentRare;
    case Common::Currency::ECurrencyType::EpicFragment: return FragmentEpic;
    case Common::Currency::ECurrencyType::LegendaryFragment: return FragmentLegendary;
    // A currency that isn't one of the fragments above also gets the common pictures.
    default: return FragmentCommon;
  }
}

}
