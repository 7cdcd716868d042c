/*
 * Keeps a single record with the offer on sale, if there is one, and the resting offers. Two
 * interfaces look at that same record, so what is written through one is seen through the other.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "frame/time_providers/time_providers.h"
#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// Saves the offer on sale and the offers that rest.
class ShopOffersStorage final : public IShopOffersStorage,
                                public IShopOfferStorageInitialize,
                                public DataStorage::RecordStorage<ShopStorageData> {
 public:
  explicit ShopOffersStorage(TimeProviders::ITimeProvider& time) : RecordStorage("ShopOffersStorage"), _time(time) {}

  DateTime EndOfferTime() const override;
  std::string CurrentOffer() const override { return Record().OfferData ? Record().OfferData->Id : ""; }
  // The reference leads into the record, so copy the set first if the old one is still needed
  // after `UpdateOffer`.
  const RestingOffers& UsedOffers() const override { return Record().UsedOffers; }
  std::string UpdateOffer(ShopStorageData data) override;

  bool HasData() const override { return HasRecord(); }
  const ShopStorageData& Data() const override { return Record(); }
  void SetupOffer(ShopStorageData data) override;

 private:
  TimeProviders::ITimeProvider& _time;
};

}
