#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/tweens.h"

namespace Common::Motion::inline Views {

struct ScaleSettings {
  float Duration;
  EEase Ease = EEase::OutBack;
  bool UnscaledTime = true;
};

/// Shrinks its object to nothing (`Scale`) and grows it back (`UnScale`). A new motion replaces one still running.
class MotionScaleView final : public Component {
 public:
  MotionScaleView(SceneObject& object, ScaleSettings settings) : Component(object), _settings(settings) {}

  Event<> OnScaled;
  Event<> OnUnScaled;

  void Scale() { Scale(_settings.Duration); }
  void Scale(float duration) { Animate(Vector3(1), Vector3(0), duration, OnScaled); }
  void UnScale() { UnScale(_settings.Duration); }
  void UnScale(float duration, Vector3 to = Vector3(1)) { Animate(Vector3(0), to, duration, OnUnScaled); }

 private:
  void Animate(Vector3 from, Vector3 to, float duration, Event<>& onDone);

  ScaleSettings _settings;
  Tween _currentTween;
};

}
