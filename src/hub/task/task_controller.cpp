/*
 * Runs the task window, its claim button and the change of periods. Update checks the period's end
 * on each call and asks the selector for new tasks once it has passed. The claim button is
 * recomputed from the stored state at start, when a task completes, after a claim and after a
 * period change. Opening comes from the window manager's event, while closing starts from the
 * window's own button.
 */
#include "hub/task/task_controller.h"

#include "platform/core/texts.h"

namespace Meta::Task::inline Controllers {

using Common::Sound::ESound;
using UI::EUIMetaWindow;

TaskController::TaskController(TaskCanvasView& view, Common::Task::ITaskStorage& tasks,
                               Common::Task::ITaskRewardsStorage& rewards, Common::Task::ITaskSelector& selector,
                               const IMissionViewStorage& cards, UI::IUIMetaManager& windows,
                               Reward::IMetaRewardController& rewardPopup, ITaskPopupHandler& names,
                               const Common::TimeProviders::ITimeProvider& time,
                               const Common::Localization::ILocalization& localization,
                               const Common::Localization::ILocalizationTimer& timerTexts,
                               const Common::Localization::ILocalizationReward& rewardNames,
                               Common::Sound::ISoundController& sound)
    : _view(view),
      _tasks(tasks),
      _rewards(rewards),
      _selector(selector),
      _cards(cards),
      _windows(windows),
      _rewardPopup(rewardPopup),
      _time(time),
      _localization(localization),
      _timerTexts(timerTexts),
      _sound(sound) {
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.ClaimButton.OnClick.Subscribe([this] { Claim(); });
  _subscriptions += tasks.OnTaskComplete.Subscribe([this](Common::Task::ETaskType) { RefreshClaim(); });
  _subscriptions += windows.OnWindowShow.Subscribe([this](EUIMetaWindow window) {
    // A repeated show event for a window that is already open does not replay the animation and
    // the sound.
    if (window == EUIMetaWindow::Task && !_isOpen) Open();
  });
  // The names are needed in this handler alone, so they are captured by reference and must outlive
  // the subscription.
  _subscriptions += names.OnShowPopup.Subscribe([this, &rewardNames](Common::Reward::ERewardType type) {
    _view.PopupView.ShowPopup(rewardNames.GetRewardName(type));
  });
}

void TaskController::Update(float) {
  const TimeSpan remaining = _rewards.TargetTime() - _time.CurrentTime();
  // With the end at 12:00:00, the difference at 12:00:01 is minus one second and the period
  // changes; at exactly zero it still runs.
  if (remaining < TimeSpan::zero()) {
    _selector.SelectTask();
    // The new period brings its own claim state, so the button has to be worked out again.
    RefreshClaim();
  }
  // This check comes after the one for the period's end, so periods also change while the window
  // is closed.
  if (!_isOpen) return;
  _view.TimerText.SetText(Format("{0} <color=yellow>{1}</color>", _localization.Get("UI/TASK_TIMER"),
                                 _timerTexts.GetTimer(remaining, true)));
}

void TaskController::Open() {
  _isOpen = true;
  _view.PunchView.Punch();
  for (const auto& [type, card] : _cards.MissionViews()) card->PunchView.Punch();
  _sound.PlayClip(ESound::UI_Change);
}

void TaskController::Close() {
  _isOpen = false;
  _windows.HidePanel(EUIMetaWindow::Task);
  _sound.PlayClip(ESound::UI_Change);
}

void TaskController::Claim() {
  // The condition is tested again at the click, so a reward is given only if it is still due.
  if (!IsRewardDue()) return;
  _rewardPopup.GiveReward(Common::Reward::MakeRewards(_rewards.GiveRewards()), std::nullopt);
  // Must follow GiveRewards, because it reads the claimed state to swap the button for the note.
  RefreshClaim();
}

void TaskController::RefreshClaim() {
  // Before all tasks are complete the button is visible but cannot be pressed, then it can, and
  // after the claim the note takes its place.
  _view.ClaimButton.Object().SetActive(!_rewards.IsRewardClaimed());
  _view.ClaimButton.SetInteractable(IsRewardDue());
  _view.ClaimedNote.SetActive(_rewards.IsRewardClaimed());
}

}
