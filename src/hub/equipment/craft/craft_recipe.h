#pragma once

#include <vector>

#include "frame/data_providers/item_data.h"
#include "platform/core/random.h"
#include "progression/item/item_enums.h"

namespace Meta::Craft::inline Controllers {

/// What a set of fragments costs to forge, and how rare the item comes out.
class CraftRecipe {
 public:
  CraftRecipe(const Common::DataProviders::ICraftItemPriceDataProvider& prices,
              const Common::DataProviders::IFragmentScoreDataProvider& scores, Random& random)
      : _prices(prices), _scores(scores), _random(random) {}

  /// In soft currency.
  int PriceOf(const std::vector<Common::Currency::ECurrencyType>& fragments) const;
  /// By the fragments' mean score. A mean between the scores of two rarities gives either, by chance.
  Common::Item::EItemRarity DrawRarity(const std::vector<Common::Currency::ECurrencyType>& fragments);

 private:
  int ScoreOf(Common::Item::EItemRarity rarity) const;

  const Common::DataProviders::ICraftItemPriceDataProvider& _prices;
  const Common::DataProviders::IFragmentScoreDataProvider& _scores;
  Random& _random;
};

}
