/*
 * Loads the shop's goods and sorts the boxes and packs once, so the getters need no sorting.
 */
#include "frame/data_providers/shop_providers.h"

#include <algorithm>

namespace Common::DataProviders::inline Controllers {

void LootBoxShopDataProvider::LoadTexts() {
  Load(Config::EConfigType::ShopLootBoxConfig, _lootBoxes);
  // Stable, so equal costs keep the text's order: 30, 10, 30 becomes 10, then both 30s as listed.
  std::ranges::stable_sort(_lootBoxes, {}, &LootBoxShopData::Cost);
}

void ShopCurrencyDataProvider::LoadTexts() {
  Load(Config::EConfigType::ShopHardConfig, _hardPacks);
  Load(Config::EConfigType::ShopSoftConfig, _softPacks);
  std::ranges::stable_sort(_hardPacks, {}, &HardShopData::Amount);
  std::ranges::stable_sort(_softPacks, {}, &SoftShopData::Amount);
}

// Searches linearly and returns a pointer into `_offers`, which is valid only while that vector is
// unchanged.
const OfferShopData* OffersShopDataProvider::GetOffer(std::string_view id) const {
  const auto offer = std::ranges::find(_offers, id, &OfferShopData::OfferId);
  return offer == _offers.end() ? nullptr : &*offer;
}

// Offers stay in the text's order, which decides between duplicate ids.
void OffersShopDataProvider::LoadTexts() { Load(Config::EConfigType::ShopOffersConfig, _offers); }

}
