/*
 * Declares the controller that joins the task window to the tasks, the rewards and the clock.
 * Initialize sets the claim button once, Update follows the time, and the rest happens in handlers
 * subscribed by the constructor. The claim state is not cached here but asked from the storages
 * each time.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "frame/time_providers/time_providers.h"
#include "hub/reward/reward.h"
#include "hub/task/task.h"
#include "hub/task/task_views.h"
#include "progression/task/task.h"

namespace Meta::Task::inline Controllers {

/// Works the task window and its claim, and begins the next period when the current one runs out in the hub.
class TaskController final : public ITaskController,
                             public Common::Mediators::IInitialize,
                             public Common::Mediators::IUpdatable {
 public:
  TaskController(TaskCanvasView& view, Common::Task::ITaskStorage& tasks, Common::Task::ITaskRewardsStorage& rewards,
                 Common::Task::ITaskSelector& selector, const IMissionViewStorage& cards, UI::IUIMetaManager& windows,
                 Reward::IMetaRewardController& rewardPopup, ITaskPopupHandler& names,
                 const Common::TimeProviders::ITimeProvider& time,
                 const Common::Localization::ILocalization& localization,
                 const Common::Localization::ILocalizationTimer& timerTexts,
                 const Common::Localization::ILocalizationReward& rewardNames, Common::Sound::ISoundController& sound);

  void Initialize() override { RefreshClaim(); }
  // Has to be called while the window is closed too, since it also starts the next period.
  void Update(float deltaTime) override;

 private:
  void Open();
  void Close();
  void Claim();
  // Safe to repeat, as it only copies the current state to the view.
  void RefreshClaim();
  // Both the button's state and the claim itself use this one test, so they cannot disagree on the
  // rule.
  bool IsRewardDue() const { return _tasks.IsAllComplete() && !_rewards.IsRewardClaimed(); }

  TaskCanvasView& _view;
  const Common::Task::ITaskStorage& _tasks;
  Common::Task::ITaskRewardsStorage& _rewards;
  Common::Task::ITaskSelector& _selector;
  const IMissionViewStorage& _cards;
  UI::IUIMetaManager& _windows;
  Reward::IMetaRewardController& _rewardPopup;
  const Common::TimeProviders::ITimeProvider& _time;
  const Common::Localization::ILocalization& _localization;
  const Common::Localization::ILocalizationTimer& _timerTexts;
  Common::Sound::ISoundController& _sound;
  // Set by Open and cleared by Close; it stops a second opening and spares the timer text while
  // closed.
  bool _isOpen = false;
  Subscriptions _subscriptions;
};

}
