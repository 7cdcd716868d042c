/*
 * Plays the punch tween, and restarts a running one instead of stacking a second on a scale that
 * is already displaced.
 */
#include "frame/motion/motion_punch_view.h"

namespace Common::Motion::inline Views {

void MotionPunchView::Punch() {
  if (_currentTween.IsActive()) {
    _currentTween.Restart();
    return;
  }
  _currentTween =
      TweenPunchScale(Object(), _settings.Vector, _settings.Duration, _settings.Vibrato, _settings.Elasticity)
          .SetEase(_settings.Ease)
          .SetUnscaled(_settings.UnscaledTime)
          .OnComplete([this] { OnPunch.Raise(); });
}

}
