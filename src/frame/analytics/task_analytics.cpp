/*
 * Reports the life of tasks by listening to three task services. The handlers reduce what they
 * receive to text, and a shared method adds the stage and sends the event.
 */
#include "frame/analytics/task_analytics.h"

#include <algorithm>

namespace Common::Analitycs::inline Controllers {
namespace {

/// "(KillEnemy,UseSkill)". The bracket closes with the last name, so an empty list is "(" alone.
std::string TaskListText(std::vector<Task::ETaskType> tasks) {
  // Sorts its own copy, so the same set of tasks gives the same text whatever order it arrived in.
  std::ranges::sort(tasks);
  std::string text = "(";
  for (const Task::ETaskType task : tasks) text += EnumName(task) + ",";
  // Replaces the trailing comma. Without tasks the last character is the opening bracket itself,
  // which must stay.
  if (!tasks.empty()) text.back() = ')';
  return text;
}

}

TaskAnalytics::TaskAnalytics(const IAnalyticsHelper& helper, Task::ITaskStorage& taskStorage,
                             Task::ITaskInitializeController& taskStartUp, Task::ITaskRewardsStorage& taskRewards,
                             IAnalyticsMediator& mediator)
    : _helper(helper), _mediator(mediator) {
  const auto reportCreated = [this](const std::vector<Task::ETaskType>& tasks) {
    Report("Meta_task_create", "task_types", TaskListText(tasks));
  };
  _subscriptions += taskStartUp.OnTaskCreate.Subscribe(reportCreated);
  _subscriptions += taskStorage.OnTasksAdd.Subscribe(reportCreated);
  _subscriptions += taskStorage.OnTaskComplete.Subscribe(
      [this](Task::ETaskType task) { Report("Meta_task_complete", "task_type", EnumName(task)); });
  // The claim event carries no tasks, so they are read from the storage when it is raised. The
  // storage must still hold them then.
  _subscriptions += taskRewards.OnRewardClaim.Subscribe(
      [this, &taskStorage] { Report("Meta_task_award", "task_type", TaskListText(taskStorage.Tasks().Keys())); });
}

void TaskAnalytics::Report(const std::string& event, const std::string& parameter, std::string value) {
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  parameters[parameter] = std::move(value);
  _mediator.ReportEvent(event, parameters);
}

}
