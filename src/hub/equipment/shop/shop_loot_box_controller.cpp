/*
 * Fills the cards of the loot boxes and opens the purchase pop-up on a tap. FillCards serves the
 * first fill, a change of language and a change of hard currency alike. Open makes the rewards and
 * passes them with the box to the purchase controller, which takes the payment.
 */
#include "hub/equipment/shop/shop_loot_box_controller.h"

#include <algorithm>

#include "frame/currency/price_text.h"

namespace Meta::Shop::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::DataProviders::LootBoxShopData;

ShopLootBoxController::ShopLootBoxController(ShopCanvasView& view,
                                             const Common::DataProviders::ILootBoxShopDataProvider& shelf,
                                             const Common::DataProviders::ILootBoxRewardDataProvider& contents,
                                             const Common::Reward::RewardLooks& looks,
                                             Common::Currency::ICurrencyStorage& currencies,
                                             Common::Localization::ILocalization& localization,
                                             IShopLootBoxBuyController& purchase)
    : _lootBoxes(view.LootBoxes),
      _shelf(shelf),
      _contents(contents),
      _looks(looks),
      _currencies(currencies),
      _purchase(purchase) {
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { FillCards(); });
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType currency, int) {
    // The prices are in hard currency, so another currency's change cannot turn them red or back.
    if (currency == ECurrencyType::Hard) FillCards();
  });
}

void ShopLootBoxController::FillCards() {
  const auto& boxes = _shelf.LootBoxShopDatas();
  // With four boxes and three cards, three cards are filled and the fourth box is not shown.
  for (std::size_t i = 0; i < std::min(boxes.size(), _lootBoxes.size()); ++i) {
    const LootBoxShopData& box = boxes[i];
    ItemShopView& card = *_lootBoxes[i];
    card.SetupItemIcon(_looks.BoxSprites(box.LootBoxId).IconClosed);
    card.SetupItemName(_looks.BoxName(box.LootBoxId));
    card.SetupItemPrice(Common::Currency::PriceText(_currencies, ECurrencyType::Hard, box.Cost));
    // FillCards runs many times over. Actions left from earlier fills would open the pop-up
    // several times for one tap.
    card.RemoveButtonListeners();
    card.AddButtonAction([this, box] { Open(box); });
  }
}

void ShopLootBoxController::Open(const LootBoxShopData& box) {
  // A box without a reward table yields null, and the tap then does nothing.
  if (const Common::Reward::RewardTable* contents = _contents.LootBoxRewards(box.LootBoxId)) {
    _purchase.SetupLootBox(Common::Reward::MakeRewards(*contents), box);
  }
}

}
