#pragma once

#include "frame/panel_animation/panel_animation.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Common::PanelAnimation::inline Controllers {

/// Lets a panel start its second animation once its opening has played.
class PanelAnimationDelayController final : public IPanelAnimation {
 public:
  explicit PanelAnimationDelayController(RoutineManager::RoutineManagerController& routines) : _routines(routines) {}

  void AnimationDelay(std::optional<float> delay, Action onDone) override;

 private:
  RoutineManager::RoutineManagerController& _routines;
};

}
