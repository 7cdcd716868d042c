/*
 * Loads the task tables and picks out the tasks that are open at a given stage.
 */
#include "frame/data_providers/task_data_provider.h"

namespace Common::DataProviders::inline Controllers {

void TaskDataProvider::UpdateAvailable(int stage) {
  _availableTasks.clear();
  for (const auto& [taskType, task] : _tasks) {
    // At stage 3, values of 1 and 3 pass and 4 does not; 0 would pass the second test and is
    // stopped by the first.
    if (task.IsAvailable > 0 && task.IsAvailable <= stage) _availableTasks.push_back(taskType);
  }
}

void TaskDataProvider::LoadTexts() {
  Load(Config::EConfigType::TasksDataConfig, _tasks);
  Load(Config::EConfigType::TaskRewardConfig, _rewards);
}

}
