/*
 * Links the shop's loot box cards with the boxes on sale and their contents. Initialize fills the
 * cards once, and the subscriptions made in the constructor fill them again later. Payment is left
 * to the purchase controller.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/shop/shop.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "progression/reward/reward_looks.h"

namespace Meta::Shop::inline Controllers {

/// The shelf of loot boxes. A tap on one opens its purchase pop-up.
class ShopLootBoxController final : public IShopLootBoxController, public Common::Mediators::IInitialize {
 public:
  ShopLootBoxController(ShopCanvasView& view, const Common::DataProviders::ILootBoxShopDataProvider& shelf,
                        const Common::DataProviders::ILootBoxRewardDataProvider& contents,
                        const Common::Reward::RewardLooks& looks, Common::Currency::ICurrencyStorage& currencies,
                        Common::Localization::ILocalization& localization, IShopLootBoxBuyController& purchase);

  void Initialize() override { FillCards(); }

 private:
  void FillCards();
  void Open(const Common::DataProviders::LootBoxShopData& box);

  // Refers to the view's own list, so the view must outlive this controller.
  const std::vector<ItemShopView*>& _lootBoxes;
  const Common::DataProviders::ILootBoxShopDataProvider& _shelf;
  const Common::DataProviders::ILootBoxRewardDataProvider& _contents;
  const Common::Reward::RewardLooks& _looks;
  // Const, as it is read just to colour the prices; the spending happens in the purchase
  // controller.
  const Common::Currency::ICurrencyStorage& _currencies;
  IShopLootBoxBuyController& _purchase;
  Subscriptions _subscriptions;
};

}
