#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/easing.h"
#include "platform/core/frame_time.h"
#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/core/interface.h"

inline namespace Platform {

class SceneObject;
struct TweenRun;

/// Refers to one animation of a value. Once that has ended, every call on it does nothing.
class Tween {
 public:
  Tween() = default;

  /// The default is `OutQuad`.
  Tween SetEase(EEase ease) const;
  Tween SetEase(AnimationCurve curve) const;
  /// The default is scaled time.
  Tween SetUnscaled(bool isUnscaled = true) const;
  Tween OnComplete(Action onComplete) const;

  bool IsActive() const;
  void Restart() const;
  /// Ends it where it is, without its completion callback.
  void Kill() const;

 private:
  friend class Tweens;

  std::weak_ptr<TweenRun> _run;
};

/// All running tweens. One ends with its target, and runs on while the target is only inactive.
class Tweens {
 public:
  explicit Tweens(const Time& time) : _time(time) {}

  /// Calls `apply` once a frame with the eased progress, which is 1 at the last call.
  Tween Start(SceneObject& target, float duration, std::function<void(float)> apply);
  void Update();

 private:
  const Time& _time;
  std::vector<std::shared_ptr<TweenRun>> _runs;
};

enum class EPathType { Linear, CatmullRom };

// Each of these starts at once, from the value that the target has now.
Tween TweenValue(SceneObject& target, float from, float to, float duration, std::function<void(float)> set);
Tween TweenScale(SceneObject& target, Vector3 to, float duration);
Tween TweenLocalX(SceneObject& target, float to, float duration);
Tween TweenLocalY(SceneObject& target, float to, float duration);
/// Swings the scale out by `punch` and lets it settle: `vibrato` swings a second, going `elasticity` as far backward.
Tween TweenPunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato, float elasticity);
/// Moves through the waypoints at an even pace; a curved path is cut into `resolution` pieces a waypoint.
Tween TweenLocalPath(SceneObject& target, std::vector<Vector3> waypoints, float duration, EPathType type,
                     int resolution);

}
