#pragma once

#include "frame/analytics/analytics.h"
#include "progression/task/task.h"

namespace Common::Analitycs::inline Controllers {

/// Reports the creation and the completion of daily tasks, and the claim of their reward.
class TaskAnalytics final : public ITaskAnalytics {
 public:
  TaskAnalytics(const IAnalyticsHelper& analyticsHelper, Task::ITaskStorage& taskStorage,
                Task::ITaskInitializeController& taskInitializeController,
                Task::ITaskRewardsStorage& taskRewardsStorage, IAnalyticsMediator& analyticsMediator);

 private:
  void Report(const std::string& event, const std::string& parameter, std::string value);

  const IAnalyticsHelper& _analyticsHelper;
  IAnalyticsMediator& _analyticsMediator;
  Subscriptions _subscriptions;
};

}
