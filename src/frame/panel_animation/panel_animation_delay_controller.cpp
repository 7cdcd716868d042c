/*
 * Waits out the delay in a routine and then calls back.
 */
#include "frame/panel_animation/panel_animation_delay_controller.h"

namespace Common::PanelAnimation::inline Controllers {

void PanelAnimationDelayController::AnimationDelay(std::optional<float> delay, Action onDone) {
  constexpr float DefaultDelay = 0.25f;
  // A missing delay becomes 0.25 seconds, while an explicit 0 is kept.
  _routines.StartRoutine(CallAfter(Seconds{delay.value_or(DefaultDelay)}, std::move(onDone)));
}

}
