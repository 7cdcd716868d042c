/*
 * Follows a battle's deaths through an event and sums its loot by kind in a tally.
 */
#pragma once

#include <vector>

#include "battle/attack/attack.h"
#include "battle_flow/result/result.h"
#include "battle_flow/result/reward_tally.h"

namespace Game::Result::inline Controllers {

/// Counts the kills of a battle and keeps the loot of its cleared waves.
class AwardsCollectorController final : public IAwardsCollectorController {
 public:
  explicit AwardsCollectorController(Attack::ITakeDamageController& damage)
      : _died(damage.OnCharacterDie.Subscribe([this](const Characters::ICharacter& character) {
          if (character.IsEnemy()) ++_enemiesKilled;
        })) {}

  int EnemiesKilled() const override { return _enemiesKilled; }
  // Replaces the count, and later kills go on from there: after 12 is set, the next enemy makes
  // 13.
  void SetEnemiesKilled(int count) override { _enemiesKilled = count; }
  std::vector<Common::Reward::RewardData> GetStageRewards() const override { return _stageRewards.Entries(); }
  void AddReward(const Common::Reward::RewardData& reward) override {
    _stageRewards.Add(reward.RewardType, reward.Count);
  }

 private:
  int _enemiesKilled = 0;
  RewardTally _stageRewards;
  // Declared last, so the counter is initialized before the handler can use it and outlives the
  // subscription.
  Subscription _died;
};

}
