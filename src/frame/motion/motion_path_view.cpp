/*
 * Runs two tweens of equal duration side by side, one along the path and one down to zero scale.
 */
#include "frame/motion/motion_path_view.h"

#include "platform/scene/scene_object.h"

namespace Common::Motion::inline Views {

void MotionPathView::Path() {
  // A finished flight leaves the scale at zero, so without this a second flight could not be seen.
  Object().SetLocalScale(Vector3(1));
  _pathTween =
      TweenLocalPath(Object(), _settings.WayPoints, _settings.Duration, _settings.PathType, _settings.Resolution)
          .SetEase(_settings.SpeedCurve)
          .SetUnscaled(_settings.UnscaledTime)
          .OnComplete([this] { OnPathEnd.Raise(); });
  TweenScale(Object(), Vector3(0), _settings.Duration).SetEase(_settings.ScaleCurve);
}

}
