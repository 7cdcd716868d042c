#pragma once

#include "hub/analytics/meta_analytics.h"
#include "hub/equipment/shop/shop.h"

namespace Meta::Analytics::inline Controllers {

/// Reports bought packs of soft currency.
class MetaShopCurrenciesAnalytics final : public MetaAnalytics {
 public:
  MetaShopCurrenciesAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                              const Common::Analitycs::IAnalyticsHelper& helper, Shop::IShopCurrencyController& packs);

 private:
  Subscriptions _subscriptions;
};

/// Reports the shop's loot boxes that are looked at and bought.
class MetaShopBoxAnalytics final : public MetaAnalytics {
 public:
  MetaShopBoxAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                       const Common::Analitycs::IAnalyticsHelper& helper, Shop::IShopLootBoxBuyController& boxes);

 private:
  Subscriptions _subscriptions;
};

}
