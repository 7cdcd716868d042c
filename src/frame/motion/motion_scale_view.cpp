/*
 * Handles both directions with one method that jumps to the start scale and tweens to the end
 * scale.
 */
#include "frame/motion/motion_scale_view.h"

#include "platform/scene/scene_object.h"

namespace Common::Motion::inline Views {

void MotionScaleView::Animate(Vector3 from, Vector3 to, float duration, Event<>& onDone) {
  _currentTween.Kill();
  Object().SetLocalScale(from);
  // `onDone` is captured by reference, so it must be an event that outlives the tween; both
  // callers pass a member of this component.
  _currentTween = TweenScale(Object(), to, duration)
                      .SetEase(_settings.Ease)
                      .SetUnscaled(_settings.UnscaledTime)
                      .OnComplete([&onDone] { onDone.Raise(); });
}

}
