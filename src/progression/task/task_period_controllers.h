/*
 * Offers two ways to begin a period, both fed by one `TaskPeriodFactory`. `TaskSelectorController`
 * replaces the period through the stores' ordinary interfaces, whose events reach listeners.
 * `TaskInitializeController` works through the start-up interfaces, looks at what was saved, and
 * raises `OnTaskCreate` when it has drawn new tasks.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "frame/time_providers/time_providers.h"
#include "progression/task/task.h"
#include "progression/task/task_period_factory.h"

namespace Common::Task::inline Controllers {

/// Starts a new period while a scene runs, so that the windows hear of it.
class TaskSelectorController final : public ITaskSelector {
 public:
  TaskSelectorController(TaskPeriodFactory& periods, ITaskStorage& tasks, ITaskRewardsStorage& rewards)
      : _periods(periods), _tasks(tasks), _rewards(rewards) {}

  void SelectTask() override;

 private:
  TaskPeriodFactory& _periods;
  ITaskStorage& _tasks;
  ITaskRewardsStorage& _rewards;
};

/// Makes sure, at every scene's start, that a period is running.
class TaskInitializeController final : public ITaskInitializeController, public Mediators::IPreInitialize {
 public:
  TaskInitializeController(TaskPeriodFactory& periods, ITaskInitialize& tasks, ITaskRewardsInitialize& rewards,
                           TimeProviders::ITimeProvider& time)
      : _periods(periods), _tasks(tasks), _rewards(rewards), _time(time) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  void CreateTasks();
  // Draws a reward for tasks that outlived theirs. It needs complete targets, so `FillGaps` runs
  // before it.
  void ReplaceLostReward();
  // Gives a task without a target a drawn one, and a target without progress a count of 0.
  void FillGaps();

  TaskPeriodFactory& _periods;
  ITaskInitialize& _tasks;
  ITaskRewardsInitialize& _rewards;
  TimeProviders::ITimeProvider& _time;
};

}
