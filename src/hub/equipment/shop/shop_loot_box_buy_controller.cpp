/*
 * Shows the contents of one loot box and sells it. SetupLootBox stores the box and its rewards,
 * builds the tiles, opens the window and raises the show event. Buy takes the stored box out and
 * hides the window, then either scrolls the shop's list down or spends the price and gives the
 * stored rewards. Close hides the window and leaves the stored box in place.
 */
#include "hub/equipment/shop/shop_loot_box_buy_controller.h"

#include <utility>

#include "frame/currency/price_text.h"

namespace Meta::Shop::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Sound::ESound;
using UI::EUIMetaWindow;

ShopLootBoxBuyController::ShopLootBoxBuyController(
    ShopLootBoxCanvasView& view, UI::IUIMetaManager& windows, LootBoxInfo::ILootBoxItemsFactory& factory,
    LootBoxInfo::ILootBoxItemsViewStorage& cells, const Common::Reward::RewardLooks& looks,
    const Common::Localization::ILocalizationReward& rewardNames, Common::Currency::ICurrencyStorage& currencies,
    Reward::IMetaRewardController& rewardPopup, IShopScrollController& scroll,
    Common::PanelAnimation::IPanelAnimation& panelAnimation, Common::Sound::ISoundController& sound)
    : _view(view),
      _windows(windows),
      _factory(factory),
      _cells(cells),
      _looks(looks),
      _rewardNames(rewardNames),
      _currencies(currencies),
      _rewardPopup(rewardPopup),
      _scroll(scroll),
      _panelAnimation(panelAnimation),
      _sound(sound),
      _grid(view.ItemsGrid, cells) {
  _subscriptions += view.BuyButton.OnClick.Subscribe([this] { Buy(); });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.EmptySpace.OnClick.Subscribe([this] { Close(); });
}

void ShopLootBoxBuyController::SetupLootBox(Common::Reward::RewardList rewards,
                                            Common::DataProviders::LootBoxShopData lootBoxData) {
  _boxData = lootBoxData;
  // Has to come before MakeTiles, which reads the member and not the parameter.
  _rewards = std::move(rewards);
  MakeTiles();
  _view.BoxImage.SetSprite(_looks.BoxSprites(lootBoxData.LootBoxId).IconClosed);
  _view.LootBoxName.SetText(_looks.BoxName(lootBoxData.LootBoxId));
  _view.LootBoxPrice.SetText(Common::Currency::PriceText(_currencies, ECurrencyType::Hard, lootBoxData.Cost));

  _windows.ShowPanel(EUIMetaWindow::ShopLootBoxInfo);
  _sound.PlayClip(ESound::UI_Change);
  _view.PunchView.Punch();
  _view.BoxIconScaleView.UnScale();
  // The tiles grow and the title punches in a callback handed to the panel animation, after the
  // window was asked to show.
  _panelAnimation.AnimationDelay(std::nullopt, [this] {
    _grid.GrowCells();
    _view.TitlePunch.Punch();
  });
  OnShopLootBoxShow.Raise(std::to_string(lootBoxData.LootBoxId));
}

void ShopLootBoxBuyController::MakeTiles() {
  // The tiles of the box shown before must go first, or they would stay among the new ones.
  _cells.ClearItemViews();
  for (const Common::Reward::RewardPtr& reward : _rewards) {
    // The factory may return null for a reward. That reward gets no listener, yet Arrange below
    // still receives the full list.
    if (Common::Item::ItemView* tile = _factory.CreateItem(*reward, _view.ItemsGrid.Object())) {
      tile->OnButtonClick.AddListener(
          [this, type = reward->RewardType] { _view.PopupView.ShowPopup(_rewardNames.GetRewardName(type)); });
    }
  }
  _grid.Arrange(_rewards);
}

void ShopLootBoxBuyController::Buy() {
  // Emptying the member first means one SetupLootBox sells one box at most: a second tap finds
  // nothing and returns. An attempt without enough currency uses the box up too, and the pop-up
  // must be set up again.
  const auto box = std::exchange(_boxData, std::nullopt);
  if (!box) return;
  _windows.HidePanel(EUIMetaWindow::ShopLootBoxInfo);
  if (!_currencies.HaveCurrencyForCost(ECurrencyType::Hard, box->Cost)) {
    _scroll.ScrollDown();
    return;
  }
  _currencies.SpendCurrency(ECurrencyType::Hard, box->Cost);
  // Gives the very list the tiles were made from, so the player receives what was shown. The
  // member is left empty.
  _rewardPopup.GiveReward(std::exchange(_rewards, {}), box->LootBoxId);
  OnShopBoxBought.Raise(std::to_string(box->LootBoxId), box->Cost);
}

void ShopLootBoxBuyController::Close() {
  _windows.HidePanel(EUIMetaWindow::ShopLootBoxInfo);
  _sound.PlayClip(ESound::UI_Change);
}

}
