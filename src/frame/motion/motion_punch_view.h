#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/tweens.h"

namespace Common::Motion::inline Views {

struct PunchSettings {
  Vector3 Vector;
  float Duration;
  int Vibrato = 6;
  float Elasticity = 0.5f;
  EEase Ease = EEase::Linear;
  bool UnscaledTime = true;
};

/// Gives its object a short elastic pulse.
class MotionPunchView final : public Component {
 public:
  MotionPunchView(SceneObject& object, PunchSettings settings) : Component(object), _settings(settings) {}

  /// The punch has played to its end.
  Event<> OnPunch;

  /// Restarts a punch that is still running, so that the object always settles at its own size.
  void Punch();

 private:
  PunchSettings _settings;
  Tween _currentTween;
};

}
