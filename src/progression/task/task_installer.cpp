/*
 * Binds the two stores, the rule for a period's end, the factory that draws periods, and the two
 * controllers that start them: one on request, one at start-up.
 */
#include "progression/task/task_installer.h"

#include "progression/task/task_end_time_controller.h"
#include "progression/task/task_period_controllers.h"
#include "progression/task/task_storage.h"

namespace Common::Task::inline Installers {

void TaskInstaller::Install(Container& container) const {
  container.Bind<TaskStorage>();
  container.Bind<TaskRewardsStorage>();
  container.Bind<TaskEndTimeController>();
  container.Bind<TaskPeriodFactory>();
  container.Bind<TaskSelectorController>();
  container.Bind<TaskInitializeController>();
}

}
