/*
 * Splits a reward of random fragments into single units and passes each to the executor of the
 * rarity drawn for it.
 */
#include "progression/reward/executors/fragment_executors.h"

namespace Common::Reward::Executors {
namespace {

// A rarity without a case of its own counts as common.
ERewardType FragmentOf(Item::EItemRarity rarity) {
  switch (rarity) {
    case Item::EItemRarity::Rare: return ERewardType::FragmentRare;
    case Item::EItemRarity::Epic: return ERewardType::FragmentEpic;
    case Item::EItemRarity::Legendary: return ERewardType::FragmentLegendary;
    default: return ERewardType::FragmentCommon;
  }
}

}

FragmentController::FragmentController(const All<IFragmentExecutor>& executors,
                                       DataProviders::IItemGenerateDataProvider& tables, Random& random)
    : _tables(tables), _random(random) {
  for (IFragmentExecutor* executor : executors) _executors[executor->RewardType()] = executor;
}

void FragmentController::CreateReward(const RewardPtr& data, SceneObject& container) {
  for (int unit = 0; unit < data->Count; ++unit) {
    const ERewardType kind = FragmentOf(_random.Pick(_tables.ItemDropChances()));
    // A count of 3 makes three calls with a count of 1, so each unit can have another rarity.
    _executors.At(kind)->CreateReward(MakeReward(kind, 1), container);
  }
}

void FragmentController::ClaimReward(SceneObject& container) {
  // Which rarities were drawn is not recorded here, so each executor is asked to claim.
  for (const auto& [kind, executor] : _executors) executor->ClaimReward(container);
}

}
