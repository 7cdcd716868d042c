#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/tweens.h"

namespace Common::Motion::inline Views {

struct PathSettings {
  std::vector<Vector3> WayPoints;
  float Duration;
  EPathType PathType = EPathType::CatmullRom;
  int Resolution = 10;
  AnimationCurve SpeedCurve;
  AnimationCurve ScaleCurve;
  bool UnscaledTime = false;
};

/// Flies its object through local waypoints while it shrinks to nothing.
class MotionPathView final : public Component {
 public:
  MotionPathView(SceneObject& object, PathSettings settings) : Component(object), _settings(std::move(settings)) {}

  Event<> OnPathEnd;

  bool IsPath() const { return _pathTween.IsActive(); }
  void Path();
  /// Ends the flight without `OnPathEnd`. The shrinking goes on.
  void StopPath() { _pathTween.Kill(); }

 private:
  PathSettings _settings;
  Tween _pathTween;
};

}
