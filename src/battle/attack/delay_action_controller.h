#pragma once

#include "battle/attack/attack.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Attack::inline Controllers {

/// Runs actions after a wait in game time. A wait cannot be cancelled, but it ends with the scene.
class DelayActionController final : public IDelayActionController {
 public:
  explicit DelayActionController(Common::RoutineManager::RoutineManagerController& routines) : _routines(routines) {}

  void DelayBeforeAction(float delay, Action action) override {
    _routines.StartRoutine(CallAfter(Seconds{delay}, std::move(action)));
  }

 private:
  Common::RoutineManager::RoutineManagerController& _routines;
};

}
