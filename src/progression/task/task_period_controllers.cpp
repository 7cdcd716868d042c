/*
 * Starts task periods, on request or at a scene's start, with rewards and tasks drawn from the
 * same factory. Start-up also repairs what was saved: it keeps whichever half of the period
 * survived and fills in the other.
 */
#include "progression/task/task_period_controllers.h"

#include <algorithm>
#include <utility>

namespace Common::Task::inline Controllers {

void TaskSelectorController::SelectTask() {
  // Goes first because `AddTasks` raises events, and their listeners should find the new reward
  // and end time.
  _rewards.UpdateRewards(_periods.DrawReward());
  _tasks.AddTasks(_periods.DrawTasks());
}

void TaskInitializeController::Initialize() {
  if (!_rewards.HasData() && _tasks.HasData()) {
    // Must come before `ReplaceLostReward`: a missing target would read as 0 and make its task
    // look complete.
    FillGaps();
    ReplaceLostReward();
  } else if (!_rewards.HasData() || _rewards.Data().TargetTime <= _time.CurrentTime()) {
    _rewards.SetupRewardData(_periods.DrawReward());
    CreateTasks();
  } else if (!_tasks.HasData()) {
    // Only the tasks were lost. The period stays, so that its reward cannot be claimed twice.
    CreateTasks();
  } else {
    FillGaps();
  }
}

void TaskInitializeController::CreateTasks() {
  _tasks.SetupTasks(_periods.DrawTasks());
  OnTaskCreate.Raise(_tasks.Data().CurrentTasks.Keys());
}

void TaskInitializeController::ReplaceLostReward() {
  const TaskStoreData& tasks = _tasks.Data();
  TaskRewardStoreData reward = _periods.DrawReward();
  // One that was already earned counts as claimed, so that it cannot be claimed twice.
  reward.RewardsCollected = std::ranges::all_of(tasks.CurrentTasks.Keys(), [&tasks](ETaskType type) {
    return tasks.CurrentTasks.ValueOr(type) >= tasks.TargetTasks.ValueOr(type);
  });
  _rewards.SetupRewardData(std::move(reward));
}

void TaskInitializeController::FillGaps() {
  // Works on a copy, so that the comparison below can tell whether anything was missing and skip a
  // needless write.
  TaskStoreData tasks = _tasks.Data();
  for (const auto& [type, progress] : tasks.CurrentTasks) {
    if (!tasks.TargetTasks.Contains(type)) tasks.TargetTasks[type] = _periods.Target(type);
  }
  for (const auto& [type, target] : tasks.TargetTasks) {
    if (!tasks.CurrentTasks.Contains(type)) tasks.CurrentTasks[type] = 0;
  }
  if (tasks != _tasks.Data()) _tasks.SetupTasks(std::move(tasks));
}

}
