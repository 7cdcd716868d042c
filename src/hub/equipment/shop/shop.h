#pragma once

#include <string>

#include "frame/data_providers/shop_data.h"
#include "hub/equipment/shop/shop_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/reward/reward_data.h"

namespace Meta::Shop::inline Interfaces {

/// Glides the shop's list. The player's tap stops a glide to either end, but not one to a section.
struct IShopScrollController : Interface {
  virtual void ScrollTo(EShopElement shopElement) = 0;
  virtual void ScrollUp() = 0;
  virtual void ScrollDown() = 0;
};

/// The pop-up in which a loot box is bought. Its events give the box's id in digits.
struct IShopLootBoxBuyController : Interface {
  Event<const std::string&> OnShopLootBoxShow;
  /// With the cost; raised after the contents were given.
  Event<const std::string&, int> OnShopBoxBought;

  /// Opens the pop-up.
  virtual void SetupLootBox(Common::Reward::RewardList rewards, Common::DataProviders::LootBoxShopData lootBoxData) = 0;
};

struct IShopCurrencyController : Interface {
  /// The price and the amount; raised after the pack was given.
  Event<int, int> OnSoftBought;
};

struct IShopController : Interface {};
struct IShopLootBoxController : Interface {};

}
