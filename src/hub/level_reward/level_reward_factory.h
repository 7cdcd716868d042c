/*
 * Makes and keeps the tiles of the level reward track. The factory creates them from a template
 * under the panel and adds each to the store, where the controller later finds them by level. The
 * store holds plain pointers and does not own the tiles, so they must live as long as it is read.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "hub/level_reward/level_reward.h"
#include "hub/level_reward/level_reward_views.h"
#include "progression/reward/reward_looks.h"

namespace Meta::LevelReward::inline Controllers {

/// Holds the track's tiles by their level.
class LevelRewardViewsStorage final : public ILevelRewardsViewsStorage {
 public:
  const OrderedMap<int, LevelRewardView*>& LevelRewardViews() const override { return _tiles; }
  void AddLevelRewardView(int level, LevelRewardView& tile) override {
    // Without this test, the assignment would replace the earlier pointer.
    if (!_tiles.Contains(level)) _tiles[level] = &tile;
  }

 private:
  OrderedMap<int, LevelRewardView*> _tiles;
};

/// Makes one tile for each configured level, at the hub's start.
class LevelRewardFactory final : public ILevelRewardFactory, public Common::Mediators::IInitialize {
 public:
  LevelRewardFactory(LevelRewardCanvasView& view, const Template<LevelRewardView>& tile,
                     const Common::DataProviders::ILevelRewardDataProvider& levelRewards,
                     const Common::Reward::RewardLooks& looks, ILevelRewardsViewsStorage& tiles)
      : _view(view), _tile(tile), _levelRewards(levelRewards), _looks(looks), _tiles(tiles) {}

  // A second run would put another set of tiles on the panel, while the store would keep the
  // first.
  void Initialize() override;

 private:
  LevelRewardCanvasView& _view;
  const Template<LevelRewardView>& _tile;
  const Common::DataProviders::ILevelRewardDataProvider& _levelRewards;
  const Common::Reward::RewardLooks& _looks;
  ILevelRewardsViewsStorage& _tiles;
};

}
