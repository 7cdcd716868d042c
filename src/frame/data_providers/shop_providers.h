/*
 * Holds the shop's catalogues in memory, one provider for each kind of goods. The list getters
 * return references to the providers' own vectors instead of copies, so what a caller gets lives
 * no longer than the provider. Filling the vectors is left to the private `LoadTexts` overrides,
 * and the public side is const throughout.
 */
#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/shop_data.h"

namespace Common::DataProviders::inline Controllers {

/// The shop's shelf of loot boxes.
class LootBoxShopDataProvider final : public ILootBoxShopDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const std::vector<LootBoxShopData>& LootBoxShopDatas() const override { return _lootBoxes; }

 private:
  void LoadTexts() override;

  std::vector<LootBoxShopData> _lootBoxes;
};

/// The shop's currency packs.
class ShopCurrencyDataProvider final : public IShopCurrencyDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const std::vector<HardShopData>& HardShopDatas() const override { return _hardPacks; }
  const std::vector<SoftShopData>& SoftShopDatas() const override { return _softPacks; }

 private:
  void LoadTexts() override;

  std::vector<HardShopData> _hardPacks;
  std::vector<SoftShopData> _softPacks;
};

/// The shop's timed offers.
class OffersShopDataProvider final : public IOffersShopDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const std::vector<OfferShopData>& Offers() const override { return _offers; }
  const OfferShopData* GetOffer(std::string_view id) const override;

 private:
  void LoadTexts() override;

  // Adding to this vector or reassigning it can invalidate pointers and references to single
  // offers, so they should not be kept across a reload.
  std::vector<OfferShopData> _offers;
};

}
