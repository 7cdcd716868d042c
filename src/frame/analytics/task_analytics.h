#pragma once

#include "frame/analytics/analytics.h"
#include "progression/task/task.h"

namespace Common::Analitycs::inline Controllers {

/// Reports the creation and the completion of daily tasks, and the claim of their reward.
class TaskAnalytics final : public ITaskAnalytics {
 public:
  TaskAnalytics(const IAnalyticsHelper& helper, Task::ITaskStorage& taskStorage,
                Task::ITaskInitializeController& taskStartUp, Task::ITaskRewardsStorage& taskRewards,
                IAnalyticsMediator& mediator);

 private:
  void Report(const std::string& event, const std::string& parameter, std::string value);

  const IAnalyticsHelper& _helper;
  IAnalyticsMediator& _mediator;
  Subscriptions _subscriptions;
};

}
