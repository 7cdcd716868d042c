/*
 * Declares the controller that draws claim progress on the level reward tiles. It keeps the claims
 * and the tile store as const references, yet it can still change the tiles, as the store hands
 * out plain pointers to them. Refresh has to run before Open, which relies on its marks.
 */
#pragma once

#include "frame/level/level.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/level_reward/level_reward.h"
#include "hub/level_reward/level_reward_views.h"

namespace Meta::LevelReward::inline Controllers {

/// Shows which level rewards have been claimed and which comes next. It is the level-up pop-up that grants them.
class LevelRewardController final : public ILevelRewardController, public Common::Mediators::IInitialize {
 public:
  LevelRewardController(LevelRewardCanvasView& view, Common::Level::ILevelRewardStorage& claims,
                        const ILevelRewardsViewsStorage& tiles, Common::Localization::ILocalization& localization,
                        UI::IUIMetaManager& windows, Common::Sound::ISoundController& sound);

  // With no tiles in the store yet, this would mark nothing and only write the total.
  void Initialize() override { Refresh(); }

 private:
  void Refresh();
  void Open();

  LevelRewardCanvasView& _view;
  const Common::Level::ILevelRewardStorage& _claims;
  const ILevelRewardsViewsStorage& _tiles;
  const Common::Localization::ILocalization& _localization;
  Common::Sound::ISoundController& _sound;
  Subscriptions _subscriptions;
};

}
