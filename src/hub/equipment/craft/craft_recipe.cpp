/*
 * Prices a set of fragments and draws the forged item's rarity by comparing their mean score with
 * the score of each rarity's own fragment.
 */
#include "hub/equipment/craft/craft_recipe.h"

#include <cstdint>

#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/fragment_kinds.h"
#include "platform/core/numbers.h"

namespace Meta::Craft::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Item::EItemRarity;

int CraftRecipe::PriceOf(const std::vector<ECurrencyType>& fragments) const {
  // Summed in 64 bits, so a total too large for int still reaches Saturate intact.
  std::int64_t price = 0;
  for (const ECurrencyType fragment : fragments) price += _prices.GetCraftPrice(fragment);
  return Saturate(price);
}

EItemRarity CraftRecipe::DrawRarity(const std::vector<ECurrencyType>& fragments) {
  // The rarities' scores are meant to be multiples of this, so that the last digit tells how near the next one is.
  constexpr int ScoreStep = 10;
  std::int64_t sum = 0;
  for (const ECurrencyType fragment : fragments) sum += _scores.GetFragmentScore(fragment);
  // Divides by the full set, not by the vector's size, and drops the remainder.
  const std::int64_t score = sum / FragmentsPerItem;

  const auto rarities = EnumValues<EItemRarity>();
  // Relies on the scores rising in the enum's order.
  for (std::size_t i = 0; i < rarities.size(); ++i) {
    if (score == ScoreOf(rarities[i])) return rarities[i];
    if (i + 1 < rarities.size() && ScoreOf(rarities[i]) < score && score < ScoreOf(rarities[i + 1])) {
      // With neighbours at 10 and 20, a score of 13 gives the digit 3: a draw of 4 or more keeps
      // the lower rarity, 3 or less gives the higher.
      return _random.Range(0, ScoreStep + 1) > score % ScoreStep ? rarities[i] : rarities[i + 1];
    }
  }
  return EItemRarity::Common;
}

int CraftRecipe::ScoreOf(EItemRarity rarity) const { return _scores.GetFragmentScore(GetFragmentByItemRarity(rarity)); }

}
