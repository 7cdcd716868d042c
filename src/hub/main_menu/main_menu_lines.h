/*
 * Declares the writers of the main menu's two changing texts. Both subscribe in the constructor
 * and write in Initialize, so the first text does not wait for an event. The task writer is also
 * updated each frame, for its countdown, while the chapter writer has no per-frame work.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "frame/time_providers/time_providers.h"
#include "hub/main_menu/main_menu_canvas_view.h"
#include "progression/task/task.h"

namespace Meta::MainMenu::inline Controllers {

/// Writes the line on the task button: the tasks done, then that the reward is due, then the time until new tasks.
class MainMenuTaskController final : public IMainMenuTaskController,
                                     public Common::Mediators::IInitialize,
                                     public Common::Mediators::IUpdatable {
 public:
  MainMenuTaskController(MainMenuCanvasView& view, Common::Task::ITaskStorage& tasks,
                         Common::Task::ITaskRewardsStorage& rewards, Common::Localization::ILocalization& localization,
                         const Common::Localization::ILocalizationTimer& timerTexts,
                         const Common::TimeProviders::ITimeProvider& time);

  void Initialize() override { Refresh(); }
  void Update(float deltaTime) override;

 private:
  void Refresh();

  MainMenuCanvasView& _view;
  // Const here, though the constructor takes it non-const to subscribe: after that the class only
  // reads.
  const Common::Task::ITaskStorage& _tasks;
  const Common::Task::ITaskRewardsStorage& _rewards;
  const Common::Localization::ILocalization& _localization;
  const Common::Localization::ILocalizationTimer& _timerTexts;
  const Common::TimeProviders::ITimeProvider& _time;
  // Set by Refresh alone and read by Update. It starts false, so Update writes nothing until
  // Refresh has run.
  bool _isShowTimer = false;
  Subscriptions _subscriptions;
};

/// Writes the chapter that comes next over the hero.
class MainMenuChapterController final : public Common::Mediators::IInitialize {
 public:
  MainMenuChapterController(MainMenuCanvasView& view, Common::Currency::ICurrencyStorage& currencies,
                            Common::Localization::ILocalization& localization);

  void Initialize() override { Refresh(); }

 private:
  void Refresh();

  // The only part of the view that this class needs, so it keeps no reference to the view itself.
  Text& _title;
  const Common::Currency::ICurrencyStorage& _currencies;
  const Common::Localization::ILocalization& _localization;
  Subscriptions _subscriptions;
};

}
