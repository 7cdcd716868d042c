/*
 * Keeps two texts of the main menu current, the task line and the chapter title. Each constructor
 * subscribes its class to the events that can change its text, and these lead to a Refresh that
 * rebuilds the text from the storages, so nothing depends on the order of events. The countdown is
 * the exception: Refresh only switches it on, and Update writes it each frame.
 */
#include "hub/main_menu/main_menu_lines.h"

#include "platform/core/texts.h"

namespace Meta::MainMenu::inline Controllers {

using Common::Currency::ECurrencyType;

MainMenuTaskController::MainMenuTaskController(MainMenuCanvasView& view, Common::Task::ITaskStorage& tasks,
                                               Common::Task::ITaskRewardsStorage& rewards,
                                               Common::Localization::ILocalization& localization,
                                               const Common::Localization::ILocalizationTimer& timerTexts,
                                               const Common::TimeProviders::ITimeProvider& time)
    : _view(view), _tasks(tasks), _rewards(rewards), _localization(localization), _timerTexts(timerTexts), _time(time) {
  // Takes any arguments, so that one handler fits all four events whatever they pass.
  const auto refresh = [this](const auto&...) { Refresh(); };
  _subscriptions += localization.OnLanguageChange.Subscribe(refresh);
  _subscriptions += tasks.OnTaskComplete.Subscribe(refresh);
  _subscriptions += tasks.OnTasksAdd.Subscribe(refresh);
  _subscriptions += rewards.OnRewardClaim.Subscribe(refresh);
}

void MainMenuTaskController::Update(float) {
  // Taken from the clock, not summed from frame times, so a pause cannot make it drift.
  if (_isShowTimer) _view.TaskText.SetText(_timerTexts.GetTimer(_rewards.TargetTime() - _time.CurrentTime(), true));
}

// With 2 of 5 tasks done the text is 2/5 and the badge is off; with all done the badge lights
// until the claim, which turns the timer on.
void MainMenuTaskController::Refresh() {
  const bool isComplete = _tasks.IsAllComplete();
  _isShowTimer = isComplete && _rewards.IsRewardClaimed();
  _view.TaskBadge.SetActive(isComplete && !_isShowTimer);
  if (_isShowTimer) return;
  _view.TaskText.SetText(isComplete ? _localization.Get("UI/REWARD")
                                    : Format("{0}/{1}", _tasks.TasksCompleted(), _tasks.Tasks().size()));
}

MainMenuChapterController::MainMenuChapterController(MainMenuCanvasView& view,
                                                     Common::Currency::ICurrencyStorage& currencies,
                                                     Common::Localization::ILocalization& localization)
    : _title(view.ChapterText), _currencies(currencies), _localization(localization) {
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { Refresh(); });
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType type, int) {
    // Other currencies do not appear in the title.
    if (type == ECurrencyType::Stage) Refresh();
  });
}

void MainMenuChapterController::Refresh() {
  _title.SetText(Format("{0} {1}", ToUpper(_localization.Get("UI/PLAY_MODE_DEFAULT")),
                        _currencies.GetCurrency(ECurrencyType::Stage)));
}

}
