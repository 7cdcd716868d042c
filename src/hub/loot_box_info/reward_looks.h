#pragma once

#include <string>

#include "frame/data_providers/reward_data.h"
#include "frame/localization/localization.h"
#include "platform/core/interface.h"
#include "progression/info/info.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_settings.h"

namespace Meta::LootBoxInfo::inline Controllers {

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
  RewardLooks(const Common::Reward::RewardSettings& rewardSettings, const Common::Item::LootBoxSettings& boxSettings,
              const Common::DataProviders::ILootBoxDataProvider& boxes,
              const Common::DataProviders::ILootBoxRewardDataProvider& contents,
              Common::Info::ILootBoxInfoHandler& preview, const Common::Localization::ILocalization& localization);

  /// For a loot box, `value` is its id.
  RewardLook LookOf(Common::Reward::ERewardType type, int value) const;
  /// Gives a cell the reward's look. A tap on a loot box opens its preview, and on anything else calls `onTap`.
  void FillCell(Common::Item::ItemView& cell, Common::Reward::ERewardType type, int value, Action onTap) const;

  Common::Item::BoxResourceData BoxSprites(int lootBox) const;
  std::string BoxName(int lootBox) const;

 private:
  const Common::Reward::RewardSettings& _rewardSettings;
  const Common::Item::LootBoxSettings& _boxSettings;
  const Common::DataProviders::ILootBoxDataProvider& _boxes;
  const Common::DataProviders::ILootBoxRewardDataProvider& _contents;
  Common::Info::ILootBoxInfoHandler& _preview;
  const Common::Localization::ILocalization& _localization;
};

}
