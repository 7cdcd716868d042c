#pragma once

#include <string>

#include "frame/data_providers/reward_data.h"
#include "frame/localization/localization.h"
#include "platform/core/interface.h"
#include "progression/info/info.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_settings.h"

namespace Common::Reward::inline Controllers {

/// How a reward is shown before it is given: in a task, on the level track, in an offer.
struct RewardLook {
  Sprite Bg;
  Sprite Icon;
  /// 1 for a loot box.
  int Count = 0;
  /// Opens the preview of a loot box; empty for any other reward.
  Action ShowContents;
};

/// Looks up the pictures and names of rewards and loot boxes. What is not configured comes back blank.
class RewardLooks {
 public:
  RewardLooks(const RewardSettings& rewardSettings, const Item::LootBoxSettings& boxSettings,
              const DataProviders::ILootBoxDataProvider& boxes,
              const DataProviders::ILootBoxRewardDataProvider& contents, Info::ILootBoxInfoHandler& preview,
              const Localization::ILocalization& localization);

  /// For a loot box, `value` is its id.
  RewardLook LookOf(ERewardType type, int value) const;
  /// Gives a cell the reward's look. A tap on a loot box opens its preview, and on anything else calls `onTap`.
  void FillCell(Item::ItemView& cell, ERewardType type, int value, Action onTap) const;

  Item::BoxResourceData BoxSprites(int lootBox) const;
  std::string BoxName(int lootBox) const;

 private:
  const RewardSettings& _rewardSettings;
  const Item::LootBoxSettings& _boxSettings;
  const DataProviders::ILootBoxDataProvider& _boxes;
  const DataProviders::ILootBoxRewardDataProvider& _contents;
  Info::ILootBoxInfoHandler& _preview;
  const Localization::ILocalization& _localization;
};

}
