#pragma once

#include <optional>
#include <vector>

#include "battle_flow/result_chest/result_chest_enums.h"
#include "frame/data_providers/reward_data.h"

namespace Game::ResultChest::inline Data {

/// The extra loot of one Classic chapter.
struct ChapterLoot {
  EChestAction Action;
  std::vector<Common::Reward::RewardData> Rewards;
};

/// A bundle made for this very chapter comes in a chest. Otherwise the bundle with the longest period that divides the
/// chapter's number is taken: it falls from the boss when that is the bosses' period, and else comes in a chest.
std::optional<ChapterLoot> ChooseChapterLoot(const std::vector<Common::DataProviders::AdditionalRewardData>& bundles,
                                             int chapter, int bossPeriod);

}
