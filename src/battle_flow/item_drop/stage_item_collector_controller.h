/*
 * Gathers the loot dropped during a wave and passes it on when the level reports the wave cleared.
 * AddReward fills a tally, and the OnStageEnd subscription calls ClaimItems, which moves its
 * entries to the awards collector.
 */
#pragma once

#include <utility>
#include <vector>

#include "battle_flow/item_drop/item_drop.h"
#include "battle_flow/level/level.h"
#include "battle_flow/result/result.h"
#include "battle_flow/result/reward_tally.h"

namespace Game::ItemDrop::inline Controllers {

/// Sums the loot of the running wave and hands it to the awards collector when the wave is cleared.
class StageItemCollectorController final : public IStageItemCollector {
 public:
  StageItemCollectorController(Level::ILevelController& level, Result::IAwardsCollectorController& awards)
      : _awards(awards), _stageEnded(level.OnStageEnd.Subscribe([this] { ClaimItems(); })) {}

  void ClaimItems() override {
    // The tally is swapped for an empty one before the loop, so a second claim without new loot
    // adds nothing.
    for (const auto& reward : std::exchange(_intermediateRewards, {}).Entries()) _awards.AddReward(reward);
  }

  void AddReward(Common::Reward::ERewardType reward, int count) override { _intermediateRewards.Add(reward, count); }
  std::vector<Common::Reward::RewardData> IntermediateRewards() const override {
    return _intermediateRewards.Entries();
  }

 private:
  Result::IAwardsCollectorController& _awards;
  Result::RewardTally _intermediateRewards;
  // Declared last, so it is built after the tally its callback empties and destroyed before it.
  Subscription _stageEnded;
};

}
