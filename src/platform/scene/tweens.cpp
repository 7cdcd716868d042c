/*
 * Runs timed changes to scene objects. The helpers boil down to `TweenValue`, which turns eased
 * progress into a value and registers a run through `Tweens::Start`. `Tweens` owns the runs, while
 * a `Tween` holds only a weak pointer, so its calls lapse once the run is erased. `Update`
 * advances the runs it found at its start, then erases those that are over or have lost their
 * target.
 */
#include "platform/scene/tweens.h"

#include <optional>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/spline.h"
#include "platform/scene/scene.h"

inline namespace Platform {

struct TweenRun {
  bool IsActive() const { return !IsOver && Target; }

  void Advance(const Time& time) {
    Elapsed += IsUnscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
    IsOver = Elapsed >= Duration;
    // Copied because `Apply` may kill its own tween, which sets `IsOver`; a killed run must not
    // fire its completion callback.
    const bool isComplete = IsOver;
    // A duration of 0 is complete at the first step, so it never reaches the division.
    const float progress = isComplete ? 1 : Elapsed / Duration;
    Apply(Curve ? Curve->Evaluate(progress) : Ease(Kind, progress));
    if (isComplete) CallOnce(OnComplete);
  }

  // `Start` fills the first three fields by position, so their order matters. The helpers' setters
  // hold the target by plain reference and rely on this handle being tested before each `Advance`.
  Handle<SceneObject> Target;
  float Duration;
  std::function<void(float)> Apply;
  EEase Kind = EEase::OutQuad;
  std::optional<AnimationCurve> Curve;
  Action OnComplete;
  float Elapsed = 0;
  bool IsUnscaled = false;
  bool IsOver = false;
};

namespace {

Tween TweenLocalAxis(SceneObject& target, int axis, float to, float duration) {
  return TweenValue(target, target.LocalPosition()[axis], to, duration, [&target, axis](float value) {
    // Reads the position afresh each frame, so tweens of x and y can run together without undoing
    // each other.
    Vector3 position = target.LocalPosition();
    position[axis] = value;
    target.SetLocalPosition(position);
  });
}

// Cuts each stretch into `resolution` pieces, repeating the end points where a neighbour is
// lacking. A piece starts at t = 0 but none reaches 1, because the next stretch begins there; the
// last point is added at the end. Three points at resolution 4 give 2 * 4 + 1 = 9.
std::vector<Vector3> CurveThrough(const std::vector<Vector3>& points, int resolution) {
  const int last = CountOf(points) - 1;
  std::vector<Vector3> curve;
  for (int i = 0; i < last; ++i) {
    const Vector3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      curve.push_back(CatmullRom(a, b, c, d, t));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// Uses up `distance` segment by segment. Through x = 0, 3 and 10, a distance of 5 leaves 2 after
// the first segment and ends at x = 5. Beyond the last segment the end point is returned.
Vector3 PointAlong(const std::vector<Vector3>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    if (distance < length) return MoveTowards(points[i - 1], points[i], distance);
    distance -= length;
  }
  return points.back();
}

}

Tween Tween::SetEase(EEase ease) const {
  if (const auto run = _run.lock()) run->Kind = ease;
  return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
  if (const auto run = _run.lock()) run->Curve = std::move(curve);
  return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
  if (const auto run = _run.lock()) run->IsUnscaled = isUnscaled;
  return *this;
}

Tween Tween::OnComplete(Action onComplete) const {
  if (const auto run = _run.lock()) run->OnComplete = std::move(onComplete);
  return *this;
}

bool Tween::IsActive() const {
  const auto run = _run.lock();
  return run && run->IsActive();
}

void Tween::Restart() const {
  if (const auto run = _run.lock()) run->Elapsed = 0;
}

// Only marks the run. `Update` erases it after its loop, so killing from a callback leaves the
// indices intact.
void Tween::Kill() const {
  if (const auto run = _run.lock()) run->IsOver = true;
}

Tween Tweens::Start(SceneObject& target, float duration, std::function<void(float)> apply) {
  Tween tween;
  tween._run = _runs.emplace_back(std::make_shared<TweenRun>(TweenRun{target, duration, std::move(apply)}));
  return tween;
}

void Tweens::Update() {
  // By index: a callback may start tweens, which then wait for the next frame.
  for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
    // This reference survives a callback that starts tweens: the list may reallocate, but each run
    // lives in its own allocation.
    TweenRun& run = *_runs[i];
    if (run.IsActive()) Guarded([&] { run.Advance(_time); });
  }
  std::erase_if(_runs, [](const auto& run) { return !run->IsActive(); });
}

// Progress is not clamped here, so an ease that leaves 0..1 overshoots the ends. From 2 to 6, a
// progress of 0.25 sets 3.
Tween TweenValue(SceneObject& target, float from, float to, float duration, std::function<void(float)> set) {
  return target.Scene().Tweens().Start(target, duration,
                                       [from, to, set = std::move(set)](float t) { set(from * (1 - t) + to * t); });
}

Tween TweenScale(SceneObject& target, Vector3 to, float duration) {
  return TweenValue(target, 0, 1, duration, [&target, from = target.LocalScale(), to](float t) {
    target.SetLocalScale(from * (1 - t) + to * t);
  });
}

Tween TweenLocalX(SceneObject& target, float to, float duration) { return TweenLocalAxis(target, 0, to, duration); }

Tween TweenLocalY(SceneObject& target, float to, float duration) { return TweenLocalAxis(target, 1, to, duration); }

Tween TweenPunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato, float elasticity) {
  // A whole number of half waves, so the sine returns to zero at the end. With `vibrato` 10 over
  // 0.25 seconds, 2.5 becomes 2: one swing outward, one backward. At progress 0.25 the scale is
  // 0.9375 of `punch` beyond rest.
  const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * duration));
  return TweenValue(target, 0, 1, duration, [=, &target, rest = target.LocalScale()](float t) {
    const float swing = std::sin(glm::radians(180 * swings * t)) * (1 - t * t);
    target.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
  });
}

Tween TweenLocalPath(SceneObject& target, std::vector<Vector3> waypoints, float duration, EPathType type,
                     int resolution) {
  // The present position becomes the first point, so the path starts there and is never empty.
  waypoints.insert(waypoints.begin(), target.LocalPosition());
  if (type == EPathType::CatmullRom) waypoints = CurveThrough(waypoints, std::max(resolution, 1));
  float length = 0;
  for (std::size_t i = 1; i < waypoints.size(); ++i) length += glm::distance(waypoints[i - 1], waypoints[i]);
  return TweenValue(target, 0, 1, duration, [&target, length, points = std::move(waypoints)](float t) {
    // The end is set directly, so rounding in the summed length cannot leave the target short of
    // it.
    target.SetLocalPosition(t >= 1 ? points.back() : PointAlong(points, t * length));
  });
}

}
