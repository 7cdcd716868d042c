#pragma once

#include "frame/routine_manager/routine_manager_controller.h"

namespace Common::RoutineManager {
inline namespace Interfaces {

struct IStopRoutinesController : Interface {};

}
inline namespace Controllers {

/// Ends all routines with their scene, before the controllers they refer to are destroyed.
class StopRoutinesController final : public IStopRoutinesController {
 public:
  explicit StopRoutinesController(RoutineManagerController& routines)
      : _routines(routines), _destroyed(routines.OnDestroyAction.Subscribe([this] { StopRoutines(); })) {}

  void StopRoutines() { _routines.StopAllRoutines(); }

 private:
  RoutineManagerController& _routines;
  Subscription _destroyed;
};

}
}
