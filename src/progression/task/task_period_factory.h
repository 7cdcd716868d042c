#pragma once

#include "frame/data_providers/task_data.h"
#include "platform/core/random.h"
#include "progression/character/character.h"
#include "progression/task/task.h"

namespace Common::Task::inline Controllers {

/// Draws the reward and the tasks of a new period.
class TaskPeriodFactory final {
 public:
  TaskPeriodFactory(DataProviders::ITaskDataProvider& configured, ITaskEndTimeController& endTime,
                    Character::ICharacterDataStorage& roster, Character::ICharacterParamsModelController& params,
                    Random& random);

  TaskRewardStoreData DrawReward();
  TaskStoreData DrawTasks();
  /// The amount that completes a task set now.
  int Target(ETaskType type) const;

 private:
  DataProviders::ITaskDataProvider& _configured;
  ITaskEndTimeController& _endTime;
  Character::ICharacterDataStorage& _roster;
  Character::ICharacterParamsModelController& _params;
  Random& _random;
};

}
