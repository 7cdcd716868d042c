/*
 * Declares the contracts of the level reward track. The tile store is the link between its parts:
 * the factory adds tiles by level, and the controller reads them.
 */
#pragma once

#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"

namespace Meta::LevelReward {

inline namespace Views {
class LevelRewardView;
}

inline namespace Interfaces {

struct ILevelRewardsViewsStorage : Interface {
  virtual const OrderedMap<int, LevelRewardView*>& LevelRewardViews() const = 0;
  /// The first tile of a level is kept.
  virtual void AddLevelRewardView(int level, LevelRewardView& tile) = 0;
};

struct ILevelRewardFactory : Interface {};
struct ILevelRewardController : Interface {};

}

}
