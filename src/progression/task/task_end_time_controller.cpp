/*
 * Finds the end of the current period by counting whole periods from midnight.
 */
#include "progression/task/task_end_time_controller.h"

#include <algorithm>

namespace Common::Task::inline Controllers {

DateTime TaskEndTimeController::CalculateEndTime() const {
  using std::chrono::days, std::chrono::hours;
  constexpr hours WholeDay = days(1);

  const hours configured(_configured.TaskRewardData().ResetTasks);
  const hours period = configured > hours::zero() ? configured : WholeDay;
  const DateTime now = _time.CurrentTime();
  const DateTime midnight = std::chrono::floor<days>(now);
  // With 5-hour periods, 10:00 gives 2 + 1 periods, so 15:00; 21:30 gives 25 hours, cut to 24.
  return midnight + std::min<hours>(period * ((now - midnight) / period + 1), WholeDay);
}

}
