#pragma once

#include "frame/data_providers/task_data.h"
#include "frame/time_providers/time_providers.h"
#include "progression/task/task.h"

namespace Common::Task::inline Controllers {

/// Cuts each day into periods of the configured length; the last one ends at midnight, however short it is.
class TaskEndTimeController final : public ITaskEndTimeController {
 public:
  TaskEndTimeController(TimeProviders::ITimeProvider& time, DataProviders::ITaskDataProvider& configured)
      : _time(time), _configured(configured) {}

  DateTime CalculateEndTime() const override;

 private:
  TimeProviders::ITimeProvider& _time;
  DataProviders::ITaskDataProvider& _configured;
};

}
