/*
 * Ramps the volume with a single tween, which is kept so that the next fade can stop it.
 */
#include "frame/motion/motion_sound.h"

namespace Common::Motion::inline Views {

void MotionSound::UnFade(float endValue, float time) {
  // Must come before `FadeTo`, which takes the current volume as its starting point.
  _audioSource.SetVolume(0);
  FadeTo(endValue, time);
}

Tween MotionSound::FadeTo(float volume, float time) {
  _currentTween.Kill();
  _currentTween = TweenValue(Object(), _audioSource.Volume(), volume, time, [this](float value) {
                    _audioSource.SetVolume(value);
                  }).SetUnscaled();
  return _currentTween;
}

}
