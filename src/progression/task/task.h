#pragma once

#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/reward/reward_data.h"
#include "progression/task/task_enums.h"

namespace Common::Task {

inline namespace Data {

using TaskTable = OrderedMap<ETaskType, int>;

/// The tasks of one period, in the order in which they were drawn.
struct TaskStoreData {
  TaskTable CurrentTasks;
  TaskTable TargetTasks;

  RECORD_FIELDS(CurrentTasks, TargetTasks);

  bool operator==(const TaskStoreData&) const = default;
};

/// The reward and the end of one period.
struct TaskRewardStoreData {
  bool RewardsCollected = false;
  Reward::RewardTable TaskRewards;
  DateTime TargetTime;

  RECORD_FIELDS(RewardsCollected, TaskRewards, TargetTime);
};

}

inline namespace Interfaces {

/// The progress of the current period's tasks.
struct ITaskStorage : Interface {
  Event<const std::vector<ETaskType>&> OnTasksAdd;
  Event<ETaskType, int> OnTaskUpdate;
  /// Raised before the progress is saved and before `OnTaskUpdate`.
  Event<ETaskType> OnTaskComplete;
  Event<> OnTasksReset;

  virtual const TaskTable& Tasks() const = 0;
  virtual const TaskTable& TargetTask() const = 0;
  virtual int TasksCompleted() const = 0;
  /// Replaces the period: saves, then raises `OnTasksReset` and `OnTasksAdd`.
  virtual void AddTasks(TaskStoreData data) = 0;
  /// Adds progress, up to the target, when the period has such a task.
  virtual void UpdateTask(ETaskType taskType, int value) = 0;
  virtual bool IsAllComplete() const = 0;
};

/// The task store as its start-up step sees it.
struct ITaskInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const TaskStoreData& Data() const = 0;
  virtual void SetupTasks(TaskStoreData data) = 0;
};

/// The reward for completing all tasks of the period, and the period's end.
struct ITaskRewardsStorage : Interface {
  Event<const Reward::RewardTable&> OnRewardsUpdate;
  Event<> OnRewardClaim;

  virtual const Reward::RewardTable& TaskRewards() const = 0;
  virtual DateTime TargetTime() const = 0;
  virtual void UpdateRewards(TaskRewardStoreData data) = 0;
  /// Marks the reward as claimed and returns it. Checking that it is due, and granting it, are the caller's job.
  virtual Reward::RewardTable GiveRewards() = 0;
  virtual bool IsRewardClaimed() const = 0;
};

/// The reward store as its start-up step sees it.
struct ITaskRewardsInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const TaskRewardStoreData& Data() const = 0;
  virtual void SetupRewardData(TaskRewardStoreData data) = 0;
};

struct ITaskEndTimeController : Interface {
  /// The end of the period that contains the current time.
  virtual DateTime CalculateEndTime() const = 0;
};

struct ITaskSelector : Interface {
  /// Starts a new period; the old one's progress and an unclaimed reward are lost.
  virtual void SelectTask() = 0;
};

struct ITaskInitializeController : Interface {
  /// Raised when a scene's start-up has begun a new period.
  Event<const std::vector<ETaskType>&> OnTaskCreate;
};

}

}
