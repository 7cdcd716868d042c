/*
 * Declares the storage of the mission cards and the classes that work around it. The factory adds
 * cards, the update handler looks them up to redraw them, and the reset handler clears them. They
 * share nothing but that storage and follow the events of the task storage. On a period change the
 * reset must come before the new tasks are added, because a slot that is still taken keeps its old
 * card.
 */
#pragma once

#include "frame/debug_game/debug_game.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/task/task.h"
#include "hub/task/task_views.h"
#include "progression/task/task.h"

namespace Meta::Task::inline Controllers {

/// Holds one card for each task of the period.
class MissionViewStorage final : public IMissionViewStorage {
 public:
  const OrderedMap<Common::Task::ETaskType, MissionView*>& MissionViews() const override { return _cards; }
  // Returns null when the task has no card, so callers must check.
  MissionView* GetMissionView(Common::Task::ETaskType type) const override { return _cards.ValueOr(type); }
  void AddView(Common::Task::ETaskType type, MissionView& card) override;
  void ClearMissions() override;

 private:
  // Plain pointers to cards that live in the scene; dropping an entry does not destroy its card,
  // which is why ClearMissions does so explicitly.
  OrderedMap<Common::Task::ETaskType, MissionView*> _cards;
};

/// Makes the cards of the stored tasks, and those of each new period.
class MissionViewFactory final : public IMissionViewFactory, public Common::Mediators::IInitialize {
 public:
  MissionViewFactory(TaskCanvasView& view, const Template<MissionView>& card, const MissionIconSettings& icons,
                     Common::Task::ITaskStorage& tasks, IMissionViewStorage& cards,
                     const Common::Localization::ILocalizationTask& taskTexts,
                     const Common::DebugGame::DebugSettings& debug);

  // Covers the tasks that were stored before this factory subscribed; later ones arrive through
  // OnTasksAdd.
  void Initialize() override { CreateCards(_tasks.Tasks().Keys()); }

 private:
  void CreateCards(const std::vector<Common::Task::ETaskType>& types);

  TaskCanvasView& _view;
  const Template<MissionView>& _card;
  const MissionIconSettings& _icons;
  Common::Task::ITaskStorage& _tasks;
  IMissionViewStorage& _cards;
  const Common::Localization::ILocalizationTask& _taskTexts;
  const Common::DebugGame::DebugSettings& _debug;
  Subscription _tasksAdded;
};

/// Keeps the cards true to the tasks' progress and to the language.
class MissionUpdateHandler final : public IMissionUpdateHandler {
 public:
  // The references are captured by the handlers and not kept as members, so these objects must
  // outlive the subscriptions.
  MissionUpdateHandler(Common::Task::ITaskStorage& tasks, const IMissionViewStorage& cards,
                       Common::Localization::ILocalization& localization,
                       const Common::Localization::ILocalizationTask& taskTexts);

 private:
  Subscriptions _subscriptions;
};

/// Takes the cards away when their period ends.
class MissionViewResetHandler final : public IMissionViewResetHandler {
 public:
  MissionViewResetHandler(Common::Task::ITaskStorage& tasks, IMissionViewStorage& cards)
      : _tasksReset(tasks.OnTasksReset.Subscribe([&cards] { cards.ClearMissions(); })) {}

 private:
  Subscription _tasksReset;
};

}
