#include "progression/shop/shop_initialize_controller.h"

#include <utility>

namespace Common::Shop::inline Controllers {

void ShopInitializeController::Initialize() {
  ShopStorageData shop = _storage.Data();
  // An offer that the configuration no longer lists is simply replaced.
  if (const auto* current = shop.OfferData ? _offers.GetOffer(shop.OfferData->Id) : nullptr) {
    const ZonedTime now = _time.CurrentZonedTime();
    // The announcement of a running offer may still be waiting for the hub, so it is left alone.
    if (shop.OfferData->OfferEnd.IsAfter(now)) return;

    shop.UsedOffers[current->OfferId] = now + current->ShowCondition.RechargeTime;
    _storage.SetupOffer(std::move(shop));
  }
  _announcement.Initialize(_selector.SelectOffer() != nullptr);
}

}
