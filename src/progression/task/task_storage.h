/*
 * Declares two stores built on RecordStorage, one for the tasks' progress and targets, the other
 * for the reward, its claimed flag and the end time. Their getters read straight from the record,
 * so what they return changes with the next setup or update.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "progression/task/task.h"

namespace Common::Task::inline Controllers {

/// Saves the progress and the targets of the current period's tasks.
class TaskStorage final : public ITaskStorage,
                          public ITaskInitialize,
                          public DataStorage::RecordStorage<TaskStoreData> {
 public:
  TaskStorage() : RecordStorage("TaskStorage") {}

  const TaskTable& Tasks() const override { return Record().CurrentTasks; }
  const TaskTable& TargetTask() const override { return Record().TargetTasks; }
  int TasksCompleted() const override;
  // Replaces the whole set of tasks, then raises the reset event before the one that lists the new
  // kinds.
  void AddTasks(TaskStoreData data) override;
  // Ignores a value of 0, a task outside the current period and a task already at its target.
  void UpdateTask(ETaskType taskType, int value) override;
  // Also true when there are no tasks, since 0 completed equals a count of 0.
  bool IsAllComplete() const override;

  bool HasData() const override { return HasRecord(); }
  const TaskStoreData& Data() const override { return Record(); }
  void SetupTasks(TaskStoreData data) override;
};

/// Saves the current period's reward, whether it was claimed, and when the period ends.
class TaskRewardsStorage final : public ITaskRewardsStorage,
                                 public ITaskRewardsInitialize,
                                 public DataStorage::RecordStorage<TaskRewardStoreData> {
 public:
  TaskRewardsStorage() : RecordStorage("TaskRewardsStorage") {}

  const Reward::RewardTable& TaskRewards() const override { return Record().TaskRewards; }
  DateTime TargetTime() const override { return Record().TargetTime; }
  void UpdateRewards(TaskRewardStoreData data) override;
  // Marks the reward as claimed, saves and raises the event before returning the table by value.
  Reward::RewardTable GiveRewards() override;
  bool IsRewardClaimed() const override { return Record().RewardsCollected; }

  bool HasData() const override { return HasRecord(); }
  const TaskRewardStoreData& Data() const override { return Record(); }
  void SetupRewardData(TaskRewardStoreData data) override;
};

}
