/*
 * Builds the tiles of the level reward track, giving each the look of its reward and adding it to
 * the store under its level.
 */
#include "hub/level_reward/level_reward_factory.h"

namespace Meta::LevelReward::inline Controllers {

void LevelRewardFactory::Initialize() {
  for (const auto& [level, reward] : _levelRewards.LevelReward()) {
    const Common::Reward::RewardLook look = _looks.LookOf(reward.RewardType, reward.Count);
    LevelRewardView& tile = _view.LevelRewardsTransform.Instantiate(_tile);
    tile.Object().SetName(std::to_string(level));
    tile.Bg.SetSprite(look.Bg);
    tile.Icon.SetSprite(look.Icon);
    tile.Level.SetText(std::to_string(level));
    tile.RewardCount.SetText(std::to_string(look.Count));
    // Only a loot box has contents to show, so other tiles get no listener.
    if (look.ShowContents) tile.Button.OnClick.AddListener(look.ShowContents);
    _tiles.AddLevelRewardView(level, tile);
  }
}

}
