#pragma once

#include <memory>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/item/item_model.h"
#include "progression/reward/reward_enums.h"

namespace Common::Reward::inline Data {

/// One entry of a reward list.
struct RewardData {
  ERewardType RewardType = ERewardType::LootBox;
  /// The amount; for a loot box its id, and for the skill kinds the number of different skills.
  int Count = 0;
  /// These two replace the kind's own look in a cell that is made with the override flag.
  Sprite Icon{};
  Sprite Bg{};
  Item::ItemPtr ItemModel{};

  RECORD_FIELDS(RewardType, Count);
};

/// Entries are shared with the reward service, which writes merged, cut and updated amounts back into them.
using RewardPtr = std::shared_ptr<RewardData>;
using RewardList = std::vector<RewardPtr>;
using RewardTable = OrderedMap<ERewardType, int>;

RewardPtr MakeReward(ERewardType type, int count);

/// New entries for configured rewards, so that giving them never changes the configuration.
RewardList MakeRewards(const std::vector<RewardData>& rewards);
RewardList MakeRewards(const RewardTable& rewards);

/// A loot box that waits to be opened.
struct LootBoxQueueData {
  int LootBox = 0;
  RewardList Rewards;
};

}
