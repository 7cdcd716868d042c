/*
 * Moves timed offers between being on sale and resting. Both public methods build a whole new
 * record and hand it to the storage, which replaces the old one.
 */
#include "progression/shop/shop_offer_select_controller.h"

#include <utility>

namespace Common::Shop::inline Controllers {

void ShopOfferSelectController::BuyOffer() {
  RestingOffers resting = _storage.UsedOffers();
  const DataProviders::OfferShopData* bought = _offers.GetOffer(_storage.CurrentOffer());
  // An offer that already rests keeps its earlier end time.
  if (bought && !resting.Contains(bought->OfferId)) {
    resting[bought->OfferId] = _time.CurrentZonedTime() + bought->ShowCondition.RechargeTime;
  }
  // The record has no OfferData, which takes the offer off sale before listeners hear of the
  // purchase.
  _storage.UpdateOffer({.UsedOffers = std::move(resting)});
  OnBuyOffer.Raise();
}

const DataProviders::OfferShopData* ShopOfferSelectController::SelectOffer() {
  const ZonedTime now = _time.CurrentZonedTime();
  ShopStorageData next;
  for (const auto& [id, restEnd] : _storage.UsedOffers()) {
    // Rests that are over, even at this very moment, are dropped, so those offers can be chosen
    // again below.
    if (restEnd.IsAfter(now)) next.UsedOffers[id] = restEnd;
  }

  const DataProviders::OfferShopData* chosen = BestOffer(next.UsedOffers);
  if (chosen) next.OfferData = OfferData{chosen->OfferId, now + chosen->ShowTime};
  _storage.UpdateOffer(std::move(next));
  return chosen;
}

// Skips offers above the player's stage, the current one and those at rest. On equal priority the
// first listed wins: of 1, 5, 5 it takes the second.
const DataProviders::OfferShopData* ShopOfferSelectController::BestOffer(const RestingOffers& resting) const {
  const int stage = _currencies.GetCurrency(Currency::ECurrencyType::Stage);
  const std::string current = _storage.CurrentOffer();

  const DataProviders::OfferShopData* best = nullptr;
  for (const DataProviders::OfferShopData& offer : _offers.Offers()) {
    if (offer.ShowCondition.Stage > stage || offer.OfferId == current || resting.Contains(offer.OfferId)) continue;
    if (!best || offer.ShowCondition.ShowPriority > best->ShowCondition.ShowPriority) best = &offer;
  }
  return best;
}

}
