/*
 * Keeps the tasks, their rewards and the list of tasks open at the current stage.
 * `UpdateAvailable` derives that list from the task table, so the table has to be loaded before a
 * stage is applied.
 */
#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/task_data.h"

namespace Common::DataProviders::inline Controllers {

/// The daily tasks and their rewards.
class TaskDataProvider final : public ITaskDataProvider, public StageDataProvider {
 public:
  using StageDataProvider::StageDataProvider;

  const std::vector<Task::ETaskType>& AvailableTasks() const override { return _availableTasks; }
  const TaskData* GetTaskData(Task::ETaskType taskType) const override { return _tasks.Find(taskType); }
  const Data::TaskRewardData& TaskRewardData() const override { return _rewards; }

 private:
  void LoadTexts() override;
  void UpdateAvailable(int stage) override;

  OrderedMap<Task::ETaskType, TaskData> _tasks;
  Data::TaskRewardData _rewards;
  // Cleared and refilled at each update, so iterators into it do not survive one.
  std::vector<Task::ETaskType> _availableTasks;
};

}
