/*
 * Reads answer from the record in memory. A write replaces the whole record and then saves it, so
 * data passed in must also carry the resting offers that should survive.
 */
#include "progression/shop/shop_offers_storage.h"

#include <utility>

namespace Common::Shop::inline Controllers {

// Without an offer on sale this is a default `DateTime`.
DateTime ShopOffersStorage::EndOfferTime() const {
  return Record().OfferData ? Record().OfferData->OfferEnd.InZoneOf(_time.CurrentZonedTime()) : DateTime();
}

std::string ShopOffersStorage::UpdateOffer(ShopStorageData data) {
  SetupOffer(std::move(data));
  return CurrentOffer();
}

void ShopOffersStorage::SetupOffer(ShopStorageData data) {
  Adopt(std::move(data));
  Save();
}

}
