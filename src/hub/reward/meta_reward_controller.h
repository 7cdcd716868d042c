/*
 * Declares the reward pop-up's controller, which has two faces: features hand it rewards through
 * IMetaRewardController, and the pop-up queue sees it as an IWindowQueueCloseHandler that can tell
 * whether it is open. GiveReward and Close are the only places that change that state.
 */
#pragma once

#include "frame/sound/sound.h"
#include "hub/reward/reward.h"
#include "hub/reward/reward_canvas_view.h"
#include "hub/ui_queue/ui_queue.h"
#include "progression/reward/reward.h"
#include "progression/reward/reward_looks.h"

namespace Meta::Reward::inline Controllers {

/// Grants a list the moment it shows it, so its button only closes the pop-up. It also opens the queued loot boxes.
class MetaRewardController final : public IMetaRewardController, public UiQueue::IWindowQueueCloseHandler {
 public:
  MetaRewardController(RewardCanvasView& view, Common::Reward::IRewardController& rewards, UI::IUIMetaManager& windows,
                       Common::Reward::ILootBoxRewardsQueue& lootBoxes, const Common::Reward::RewardLooks& looks,
                       const Common::Reward::IRewardViewStorage& cells, Common::Sound::ISoundController& sound,
                       Common::Info::IPopupHandler& names,
                       const Common::Localization::ILocalizationReward& rewardNames);

  void GiveReward(Common::Reward::RewardList rewards, std::optional<int> lootBox) override;
  bool IsOpened() const override { return _isOpened; }

 private:
  void Close();

  RewardCanvasView& _view;
  Common::Reward::IRewardController& _rewards;
  UI::IUIMetaManager& _windows;
  const Common::Reward::RewardLooks& _looks;
  const Common::Reward::IRewardViewStorage& _cells;
  Common::Sound::ISoundController& _sound;
  // Read from the view at construction, before GiveReward can replace the box picture.
  Sprite _defaultSprite;
  // Set at the start of GiveReward, so IsOpened is true while rewards are still being granted.
  bool _isOpened = false;
  Subscriptions _subscriptions;
};

}
