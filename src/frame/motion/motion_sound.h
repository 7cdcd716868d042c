#pragma once

#include "platform/scene/audio.h"
#include "platform/scene/tweens.h"

namespace Common::Motion::inline Views {

/// Fades the volume of an audio source out and in, on unscaled time. A new fade cancels one still running.
class MotionSound final : public Component {
 public:
  MotionSound(SceneObject& object, AudioSource& audioSource, float duration)
      : Component(object), _audioSource(audioSource), _duration(duration) {}

  void Fade(Action onDone) { Fade(std::move(onDone), _duration); }
  void Fade(Action onDone, float time) { FadeTo(0, time).OnComplete(std::move(onDone)); }
  void UnFade(float endValue) { UnFade(endValue, _duration); }
  void UnFade(float endValue, float time);

 private:
  Tween FadeTo(float volume, float time);

  AudioSource& _audioSource;
  float _duration;
  Tween _currentTween;
};

}
