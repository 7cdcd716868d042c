/*
 * Keeps two saved records, one for the period's tasks and one for its reward. The setup methods
 * replace a whole record and save it without an event, while AddTasks and UpdateRewards go through
 * them and then tell the listeners.
 */
#include "progression/task/task_storage.h"

#include <algorithm>
#include <utility>

#include "platform/core/lists.h"
#include "platform/core/numbers.h"

namespace Common::Task::inline Controllers {

int TaskStorage::TasksCompleted() const {
  int completed = 0;
  for (const auto& [type, progress] : Tasks()) {
    if (progress >= TargetTask().ValueOr(type)) ++completed;
  }
  return completed;
}

void TaskStorage::AddTasks(TaskStoreData data) {
  SetupTasks(std::move(data));
  OnTasksReset.Raise();
  OnTasksAdd.Raise(Tasks().Keys());
}

void TaskStorage::UpdateTask(ETaskType taskType, int value) {
  int* stored = Record().CurrentTasks.Find(taskType);
  const int target = TargetTask().ValueOr(taskType);
  if (!stored || value == 0 || *stored >= target) return;

  // Capped at the target: 90 + 50 against 100 stores 100. The guard above then turns later updates
  // away, so completion is raised once for a task.
  const int progress = std::min(Saturate(std::int64_t{*stored} + value), target);
  *stored = progress;
  // Listeners already read the new progress here, though it is saved only afterwards.
  if (progress == target) OnTaskComplete.Raise(taskType);
  Save();
  OnTaskUpdate.Raise(taskType, progress);
}

bool TaskStorage::IsAllComplete() const { return TasksCompleted() == CountOf(Tasks()); }

void TaskStorage::SetupTasks(TaskStoreData data) {
  Adopt(std::move(data));
  Save();
}

void TaskRewardsStorage::UpdateRewards(TaskRewardStoreData data) {
  SetupRewardData(std::move(data));
  OnRewardsUpdate.Raise(TaskRewards());
}

Reward::RewardTable TaskRewardsStorage::GiveRewards() {
  Record().RewardsCollected = true;
  Save();
  OnRewardClaim.Raise();
  return TaskRewards();
}

void TaskRewardsStorage::SetupRewardData(TaskRewardStoreData data) {
  Adopt(std::move(data));
  Save();
}

}
