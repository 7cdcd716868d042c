/*
 * Declares the class that picks one shop offer and books its purchase. It holds references alone,
 * so the storage, the provider, the currencies and the clock must outlive it. `BestOffer` takes
 * the resting offers as an argument, so its choice can be asked for a set other than the stored
 * one.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/time_providers/time_providers.h"
#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// Chooses the offer to put on sale, and records its purchase.
class ShopOfferSelectController final : public IShopOfferSelectController {
 public:
  ShopOfferSelectController(IShopOffersStorage& storage, DataProviders::IOffersShopDataProvider& offers,
                            Currency::ICurrencyStorage& currencies, TimeProviders::ITimeProvider& time)
      : _storage(storage), _offers(offers), _currencies(currencies), _time(time) {}

  void BuyOffer() override;
  const DataProviders::OfferShopData* SelectOffer() override;

 private:
  const DataProviders::OfferShopData* BestOffer(const RestingOffers& resting) const;

  IShopOffersStorage& _storage;
  DataProviders::IOffersShopDataProvider& _offers;
  Currency::ICurrencyStorage& _currencies;
  TimeProviders::ITimeProvider& _time;
};

}
