/*
 * Declares the controller of the level-up pop-up, which is also a close handler for the window
 * queue. It is driven by the events that its constructor subscribes to, so its own steps are
 * private. `_shownLevel` links them: Open sets it, ShowReward fills the window for it, and Claim
 * needs it and resets it.
 */
#pragma once

#include <optional>

#include "frame/data_providers/reward_data.h"
#include "frame/level/level.h"
#include "frame/localization/localization.h"
#include "frame/sound/sound.h"
#include "hub/level_notify/level_notify_canvas_view.h"
#include "hub/ui_queue/ui_queue.h"
#include "progression/info/info.h"
#include "progression/reward/reward.h"

namespace Meta::LevelNotify {

inline namespace Interfaces {

struct ILevelNotifyController : Interface {};

}

inline namespace Controllers {

/// Shows a new level with its reward, and grants that when the player claims it.
class LevelNotifyController final : public ILevelNotifyController, public UiQueue::IWindowQueueCloseHandler {
 public:
  LevelNotifyController(LevelNotifyCanvasView& view, Common::Level::ILevelUpdateHandler& levelUpdates,
                        Common::Reward::IRewardController& rewards, UI::IUIMetaManager& windows,
                        const Common::DataProviders::ILevelRewardDataProvider& levelRewards,
                        Common::Level::ILevelRewardStorage& claims, Common::Sound::ISoundController& sound,
                        Common::Reward::IRewardViewStorage& cells,
                        const Common::Localization::ILocalizationReward& rewardNames,
                        Common::Info::IPopupHandler& names);

  // Judged by the remembered level and not by the window's state, so hiding the panel from
  // elsewhere would not make this false.
  bool IsOpened() const override { return _shownLevel.has_value(); }

 private:
  void Open(int level);
  void ShowReward(int level);
  void Claim();

  LevelNotifyCanvasView& _view;
  Common::Reward::IRewardController& _rewards;
  UI::IUIMetaManager& _windows;
  const Common::DataProviders::ILevelRewardDataProvider& _levelRewards;
  Common::Level::ILevelRewardStorage& _claims;
  Common::Sound::ISoundController& _sound;
  Common::Reward::IRewardViewStorage& _cells;
  /// The player's level can rise again before the claim, or by it.
  std::optional<int> _shownLevel;
  // Declared last, so that C++ destroys it before the other members declared here, which its
  // callbacks reach through `this`.
  Subscriptions _subscriptions;
};

}

}
