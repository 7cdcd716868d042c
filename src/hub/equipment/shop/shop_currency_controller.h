/*
 * Keeps the cards of the currency packs in step with the language and the balance, and turns taps
 * on them into rewards. The constructor just subscribes; Initialize does the first fill. The view,
 * the data and the services are held by reference and must outlive the controller.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/shop/shop.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "hub/reward/reward.h"
#include "hub/ui/ui.h"

namespace Meta::Shop::inline Controllers {

/// The currency packs: soft currency for hard, and hard currency for nothing, since the game takes no payments.
class ShopCurrencyController final : public IShopCurrencyController, public Common::Mediators::IInitialize {
 public:
  ShopCurrencyController(ShopCanvasView& view, const Common::DataProviders::IShopCurrencyDataProvider& packs,
                         Common::Currency::ICurrencyStorage& currencies,
                         Common::Localization::ILocalization& localization, UI::IUIMetaManager& windows,
                         IShopScrollController& scroll, Reward::IMetaRewardController& rewards);

  void Initialize() override { FillCards(); }

 private:
  void FillCards();
  void FillCard(ItemShopView& card, const std::string& nameKey, std::string amount, Action onTap);
  // Covers the soft packs alone. FillCards ends with it, so a refill needs no separate call.
  void ShowPrices();
  void BuySoft(int price, int amount);
  void Give(Common::Reward::ERewardType currency, int amount);

  ShopCanvasView& _view;
  const Common::DataProviders::IShopCurrencyDataProvider& _packs;
  Common::Currency::ICurrencyStorage& _currencies;
  // Const is enough here, since the constructor subscribes through its own non-const parameter.
  const Common::Localization::ILocalization& _localization;
  IShopScrollController& _scroll;
  Reward::IMetaRewardController& _rewards;
  // The subscribed callbacks capture `this`, so the controller must stay at one address while they
  // are live.
  Subscriptions _subscriptions;
};

}
