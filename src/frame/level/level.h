#pragma once

#include <deque>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"

namespace Common::Level {

inline namespace Data {

/// For each player level that has a reward, whether it has been claimed.
using ClaimedRewards = OrderedMap<int, bool>;

/// Stands for the next level with a reward when there is none left.
inline constexpr int NoLevelReward = -1;

}

inline namespace Interfaces {

/// The track of rewards for reaching player levels.
struct ILevelRewardStorage : Interface {
  /// Raised with the claimed level and the level whose reward comes next.
  Event<int, int> OnReachReward;

  virtual const ClaimedRewards& ReachedRewards() const = 0;
  virtual bool IsReachedLevelReward(int level) const = 0;
  virtual int NextLevelReward() const = 0;
  /// Marks this level's reward and all lower ones as claimed. Granting is the caller's job.
  virtual void ClaimLevelReward(int level) = 0;
  virtual bool HasLevelReward(int level) const = 0;
};

/// The level reward store as its start-up step sees it.
struct ILevelRewardInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const ClaimedRewards& Data() const = 0;
  /// Takes the table and its unclaimed levels, without raising or saving anything.
  virtual void SetupData(std::deque<int> levelRewards, ClaimedRewards claimedRewards) = 0;
};

struct ILevelStorageInitialize : Interface {};

struct ILevelUpdateHandler : Interface {
  /// Raised with the current level when the level-up pop-up's turn has come.
  Event<int> OnLevelUpdate;

  /// Whether a new level waits to be announced. Asking clears the flag.
  virtual bool IsLevelUpdated() = 0;
};

}

}
