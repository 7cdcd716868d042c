/*
 * Turns the shop's purchase and display events into analytics events. The constructors subscribe
 * lambdas that build the parameters and pass them to the base's `Report`, which adds the chapter
 * and sends them. The lambdas capture `this`, so a listener must outlive its subscriptions.
 */
#include "hub/analytics/shop_analytics.h"

namespace Meta::Analytics::inline Controllers {

MetaShopCurrenciesAnalytics::MetaShopCurrenciesAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                                         const Common::Analitycs::IAnalyticsHelper& helper,
                                                         Shop::IShopCurrencyController& packs)
    : MetaAnalytics(mediator, helper) {
  // `helper` is captured separately because the base keeps its own reference private.
  _subscriptions += packs.OnSoftBought.Subscribe([this, &helper](int cost, int amount) {
    AnalyticsParameters purchase{{"cost", cost}, {"value", amount}};
    helper.SetSoft(purchase);
    helper.SetHard(purchase);
    Report("Meta_shop_soft_buy", purchase);
  });
}

MetaShopBoxAnalytics::MetaShopBoxAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                           const Common::Analitycs::IAnalyticsHelper& helper,
                                           Shop::IShopLootBoxBuyController& boxes)
    : MetaAnalytics(mediator, helper) {
  _subscriptions += boxes.OnShopBoxBought.Subscribe([this](const std::string& id, int cost) {
    // Split into leading and trailing parameters so that the chapter lands between `id` and
    // `cost`.
    Report("Meta_shop_lootbox_buy", {{"id", id}}, {{"cost", cost}});
  });
  _subscriptions += boxes.OnShopLootBoxShow.Subscribe([this](const std::string& id) {
    Report("Meta_shop_lootbox_open", {{"id", id}});
  });
}

}
