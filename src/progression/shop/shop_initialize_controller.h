#pragma once

#include "frame/mediators/mediators.h"
#include "frame/time_providers/time_providers.h"
#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// At every scene's start, lets an offer that has ended rest, and puts the next one on sale when none is.
class ShopInitializeController final : public IShopInitializeController, public Mediators::IPreInitialize {
 public:
  ShopInitializeController(IShopOfferStorageInitialize& storage, IShopOfferSelectController& selector,
                           IShopOfferNewInitialize& announcement, DataProviders::IOffersShopDataProvider& offers,
                           TimeProviders::ITimeProvider& time)
      : _storage(storage), _selector(selector), _announcement(announcement), _offers(offers), _time(time) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  IShopOfferStorageInitialize& _storage;
  IShopOfferSelectController& _selector;
  IShopOfferNewInitialize& _announcement;
  DataProviders::IOffersShopDataProvider& _offers;
  TimeProviders::ITimeProvider& _time;
};

}
