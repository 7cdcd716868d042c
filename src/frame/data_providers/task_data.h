#pragma once

#include <vector>

#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/reward/reward_enums.h"
#include "progression/task/task_enums.h"

namespace Common::DataProviders {

inline namespace Data {

struct TaskData {
  Task::ETaskType TaskType{};
  /// The chapter from which the task can be drawn; 0 or less means never.
  int IsAvailable = 0;
  int CompleteTarget = 0;

  CONSTRUCTOR_FIELDS(TaskType, IsAvailable, CompleteTarget);
};

struct TaskRewardData {
  /// The length of a task period in hours.
  int ResetTasks = 0;
  int TasksCount = 0;
  /// One of these is drawn for each period.
  std::vector<OrderedMap<Reward::ERewardType, int>> TasksRewards;

  CONSTRUCTOR_FIELDS(ResetTasks, TasksCount, TasksRewards);
};

}

inline namespace Interfaces {

struct ITaskDataProvider : Interface {
  /// The tasks that can be drawn in the current chapter. The list is refilled in place.
  virtual const std::vector<Task::ETaskType>& AvailableTasks() const = 0;
  virtual const TaskData* GetTaskData(Task::ETaskType taskType) const = 0;
  virtual const Data::TaskRewardData& TaskRewardData() const = 0;
};

}

}
