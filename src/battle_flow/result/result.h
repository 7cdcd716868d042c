#pragma once

#include <string>
#include <vector>

#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/event.h"
#include "progression/reward/reward_data.h"

namespace Game::Result {

inline namespace Interfaces {

/// What the player has earned in this battle so far.
struct IAwardsCollectorController : Interface {
  virtual int EnemiesKilled() const = 0;
  virtual void SetEnemiesKilled(int count) = 0;
  /// One entry for each kind, in the order in which the kinds were first collected.
  virtual std::vector<Common::Reward::RewardData> GetStageRewards() const = 0;
  virtual void AddReward(const Common::Reward::RewardData& reward) = 0;
};

/// Decides the battle when it ends and lays out what it pays.
struct IResultRewardController : Interface {
  Event<> OnValueChange;
  /// Raised once, when the reward cells are ready to be shown.
  Event<> OnRewardsGave;
  /// The name of the game type and the amount of soft currency after doubling.
  Event<const std::string&, int> OnDoubleRewarded;

  /// The outcome, as it was decided when the battle ended.
  virtual bool IsWon() const = 0;
  /// Settles the outcome before the battle ends, whatever has been achieved in it.
  virtual void Decide(bool isWon) = 0;
};

/// Both events tell whether the battle was won, and are raised as the result window opens.
struct IResultController : Interface {
  Event<bool> OnLevelStageEnd;
  Event<bool, Common::GameMode::EGameType> OnEndGame;
};

struct IEndGameHandler : Interface {};

}

inline namespace Settings {

/// The waits between a battle's last wave and its result, in seconds of real time.
struct ResultTimeSettings {
  float DefaultTimer = 0;
  /// Counted from the opening of the chest.
  float ChestEndDelay = 0;
  /// When the last enemy has dropped the battle's extra loot.
  float DropEndDelay = 0;
};

}

}
