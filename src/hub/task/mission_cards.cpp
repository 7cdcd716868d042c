/*
 * Creates, redraws and removes the cards of the tasks. The factory builds a card, fills it once
 * and puts it in the storage. From then on the update handler finds it there by its task type, and
 * the storage destroys it when the period is reset. ShowProgress is shared, so a new card and an
 * updated one look the same.
 */
#include "hub/task/mission_cards.h"

#include <utility>

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Meta::Task::inline Controllers {

using Common::Localization::ILocalizationTask;
using Common::Task::ETaskType;
using Common::Task::ITaskStorage;

namespace {

// With 2 done of 5 the card reads "2/5" without the check mark, which appears at 5 and stays if
// progress goes beyond the target.
void ShowProgress(MissionView& card, ETaskType type, const ITaskStorage& tasks, const ILocalizationTask& taskTexts) {
  const int done = tasks.Tasks().ValueOr(type);
  const int target = tasks.TargetTask().ValueOr(type);
  card.MissionText.SetText(taskTexts.GetTask(type, done, target));
  card.TextProgress.SetText(Format("{0}/{1}", done, target));
  card.MissionProgress.SetFillAmount(Fraction(done, target));
  card.CompleteCheck.SetEnabled(done >= target);
}

}

void MissionViewStorage::AddView(ETaskType type, MissionView& card) {
  // A taken slot is not overwritten, so the card already there stays within reach of
  // ClearMissions.
  if (!_cards.Contains(type)) _cards[type] = &card;
}

void MissionViewStorage::ClearMissions() {
  // The map is emptied before the first card is destroyed, so a lookup made during the loop finds
  // no card that is going away.
  for (const auto& [type, card] : std::exchange(_cards, {})) card->Object().Destroy();
}

MissionViewFactory::MissionViewFactory(TaskCanvasView& view, const Template<MissionView>& card,
                                       const MissionIconSettings& icons, ITaskStorage& tasks,
                                       IMissionViewStorage& cards, const ILocalizationTask& taskTexts,
                                       const Common::DebugGame::DebugSettings& debug)
    : _view(view), _card(card), _icons(icons), _tasks(tasks), _cards(cards), _taskTexts(taskTexts), _debug(debug) {
  _tasksAdded = tasks.OnTasksAdd.Subscribe([this](const std::vector<ETaskType>& types) { CreateCards(types); });
}

void MissionViewFactory::CreateCards(const std::vector<ETaskType>& types) {
  for (const ETaskType type : types) {
    MissionView& card = _view.MissionsRectTransform.Instantiate(_card);
    card.Object().SetName(EnumName(type));
    card.MissionIcon.SetSprite(_icons.MissionIcon(type));
    // The update handler redraws on changes only, so a new card needs its first values here.
    ShowProgress(card, type, _tasks, _taskTexts);
    // The button that completes a task at once is shown in debug mode only.
    card.CompleteButton.Object().SetActive(_debug.IsEnableDebug);
    card.CompleteButton.OnClick.AddListener(
        [this, type] { _tasks.UpdateTask(type, _tasks.TargetTask().ValueOr(type)); });
    _cards.AddView(type, card);
  }
}

MissionUpdateHandler::MissionUpdateHandler(ITaskStorage& tasks, const IMissionViewStorage& cards,
                                           Common::Localization::ILocalization& localization,
                                           const ILocalizationTask& taskTexts) {
  _subscriptions += tasks.OnTaskUpdate.Subscribe([&tasks, &cards, &taskTexts](ETaskType type, int) {
    // A task without a stored card gives null and is skipped.
    if (MissionView* card = cards.GetMissionView(type)) ShowProgress(*card, type, tasks, taskTexts);
  });
  _subscriptions += localization.OnLanguageChange.Subscribe([&tasks, &cards, &taskTexts] {
    // The language affects each card's text, while an update of one task touches just its own
    // card.
    for (const auto& [type, card] : cards.MissionViews()) ShowProgress(*card, type, tasks, taskTexts);
  });
}

}
