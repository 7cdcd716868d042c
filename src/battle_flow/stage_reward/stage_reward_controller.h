/*
 * Ties a reward object's visibility to the handle of its flight, which together tell whether it
 * can still be taken. The flight runs as a routine, so DoAction returns before the object is gone.
 */
#pragma once

#include <utility>

#include "battle_flow/stage_reward/stage_reward.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/core/geometry.h"

namespace Game::StageReward::inline Controllers {

/// Lets one reward object fly away when it is taken, and puts it back, hidden, for its next stage.
class StageRewardController final : public IStageRewardController {
 public:
  StageRewardController(EStageRewardType type, Views::StageRewardView& view,
                        Common::RoutineManager::RoutineManagerController& routines, const Time& time)
      : _type(type), _view(view), _routines(routines), _time(time), _defaultPosition(view.Object().Position()) {}

  EStageRewardType StageRewardType() const override { return _type; }
  Views::StageRewardView& StageRewardView() const override { return _view; }
  // The object stays active while it flies, so the flight must be checked too, or a second tap
  // could take it again.
  bool CanBeTaken() const override { return _view.Object().ActiveSelf() && !_flight.IsRunning(); }
  // Does not ask CanBeTaken itself; the caller has to do that first.
  void DoAction(Action action) override { _flight = _routines.StartRoutine(FlyAway(std::move(action))); }

 private:
  Routine FlyAway(Action onGone);

  EStageRewardType _type;
  Views::StageRewardView& _view;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
  // Read once at construction, so the object must already stand in its place by then.
  Vector3 _defaultPosition;
  RoutineHandle _flight;
};

}
