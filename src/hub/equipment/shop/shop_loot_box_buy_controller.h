/*
 * Keeps what is needed between the opening of a loot box's pop-up and its purchase: the box and
 * the rewards already made for it. A caller starts with SetupLootBox; from there the view's
 * buttons lead to Buy or Close. The controller makes no rewards itself, it gives those it was
 * handed.
 */
#pragma once

#include <optional>

#include "frame/currency/currency.h"
#include "frame/panel_animation/panel_animation.h"
#include "frame/sound/sound.h"
#include "hub/equipment/shop/shop.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "hub/loot_box_info/loot_box_info.h"
#include "hub/reward/reward.h"
#include "hub/ui/ui.h"
#include "progression/reward/reward_looks.h"

namespace Meta::Shop::inline Controllers {

/// Shows what a loot box holds and sells it, or sends a player who cannot pay to the packs of hard currency.
class ShopLootBoxBuyController final : public IShopLootBoxBuyController {
 public:
  ShopLootBoxBuyController(ShopLootBoxCanvasView& view, UI::IUIMetaManager& windows,
                           LootBoxInfo::ILootBoxItemsFactory& factory, LootBoxInfo::ILootBoxItemsViewStorage& cells,
                           const Common::Reward::RewardLooks& looks,
                           const Common::Localization::ILocalizationReward& rewardNames,
                           Common::Currency::ICurrencyStorage& currencies, Reward::IMetaRewardController& rewardPopup,
                           IShopScrollController& scroll, Common::PanelAnimation::IPanelAnimation& panelAnimation,
                           Common::Sound::ISoundController& sound);

  // A further call replaces the stored box and rewards, so the box set up last is the one on sale.
  void SetupLootBox(Common::Reward::RewardList rewards, Common::DataProviders::LootBoxShopData lootBoxData) override;

 private:
  void MakeTiles();
  // Does nothing when no box is stored.
  void Buy();
  void Close();

  ShopLootBoxCanvasView& _view;
  UI::IUIMetaManager& _windows;
  LootBoxInfo::ILootBoxItemsFactory& _factory;
  LootBoxInfo::ILootBoxItemsViewStorage& _cells;
  const Common::Reward::RewardLooks& _looks;
  const Common::Localization::ILocalizationReward& _rewardNames;
  Common::Currency::ICurrencyStorage& _currencies;
  Reward::IMetaRewardController& _rewardPopup;
  IShopScrollController& _scroll;
  Common::PanelAnimation::IPanelAnimation& _panelAnimation;
  Common::Sound::ISoundController& _sound;
  // Shares its cell storage with `_cells`, which MakeTiles empties before it arranges the new
  // tiles here.
  Common::Reward::LootBoxGrid _grid;
  // Empty until the first SetupLootBox and again after Buy. Close leaves it set.
  std::optional<Common::DataProviders::LootBoxShopData> _boxData;
  // Taken out when the box is paid for. After an attempt without enough currency it stays until
  // the next SetupLootBox.
  Common::Reward::RewardList _rewards;
  Subscriptions _subscriptions;
};

}
