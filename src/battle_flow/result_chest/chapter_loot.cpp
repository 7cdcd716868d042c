/*
 * Picks a chapter's loot in one pass: a bundle with a non-zero Level fits that chapter alone and
 * returns at once, while the others compete by ItemDropRate.
 */
#include "battle_flow/result_chest/chapter_loot.h"

namespace Game::ResultChest::inline Data {

std::optional<ChapterLoot> ChooseChapterLoot(const std::vector<Common::DataProviders::AdditionalRewardData>& bundles,
                                             int chapter, int bossPeriod) {
  const Common::DataProviders::AdditionalRewardData* periodic = nullptr;
  for (const auto& bundle : bundles) {
    if (bundle.Level != 0) {
      // Returning here beats a periodic bundle found earlier in the list.
      if (bundle.Level == chapter) return ChapterLoot{EChestAction::Chest, bundle.Rewards};
    } else if (bundle.ItemDropRate > (periodic ? periodic->ItemDropRate : 0) && chapter % bundle.ItemDropRate == 0) {
      periodic = &bundle;
    }
  }
  if (!periodic) return std::nullopt;
  return ChapterLoot{periodic->ItemDropRate == bossPeriod ? EChestAction::Drop : EChestAction::Chest,
                     periodic->Rewards};
}

}
