/*
 * Adds scale motions and a brief tap shield to scene objects. The two private components start
 * from OnEnable, so each showing kills the previous tween and begins again on unscaled time. Their
 * tweens run linearly, and the callbacks turn the value into a scale or a switch.
 */
#include "content/kit/entrances.h"

#include "content/kit/controls.h"
#include "platform/core/numbers.h"

namespace Content::Kit {
namespace {

/// Springs an object up to its full size each time it is shown.
class Entrance final : public Component {
 public:
  Entrance(SceneObject& object, float fromScale, float delay)
      : Component(object), _fromScale(fromScale), _delay(delay) {}

 private:
  static constexpr float Duration = 0.25f;

  void OnEnable() override {
    _tween.Kill();
    ShowAt(0);
    // The delay is part of the tween: with 0.1 the value runs from 0 to 0.35 seconds, and ShowAt
    // holds the first scale until 0.1.
    const float end = _delay + Duration;
    _tween = TweenValue(Object(), 0, end, end, [this](float seconds) { ShowAt(seconds); })
                 .SetEase(EEase::Linear)
                 .SetUnscaled();
  }

  void ShowAt(float seconds) {
    // OutBack passes 1 before it settles there, so the object briefly exceeds full size.
    const float progress = Ease(EEase::OutBack, Clamp01((seconds - _delay) / Duration));
    Object().SetLocalScale(Vector3(_fromScale + (1 - _fromScale) * progress));
  }

  float _fromScale;
  float _delay;
  Tween _tween;
};

/// Raises a shield over its window each time that is shown, and soon takes it away.
class TapGuard final : public Component {
 public:
  TapGuard(SceneObject& object, SceneObject& shield) : Component(object), _shield(shield) {}

 private:
  static constexpr float Duration = 0.35f;

  void OnEnable() override {
    _tween.Kill();
    _shield.SetActive(true);
    _tween = TweenValue(Object(), 0, 1, Duration, [this](float progress) { _shield.SetActive(progress < 1); })
                 .SetEase(EEase::Linear)
                 .SetUnscaled();
  }

  SceneObject& _shield;
  Tween _tween;
};

}

void PopIn(SceneObject& object, float fromScale, float delay) { object.Add<Entrance>(fromScale, delay); }

// The guard keeps a reference to the shield made here, so the shield must outlive it.
void GuardAgainstDoubleTap(SceneObject& window) { window.Add<TapGuard>(TapArea(window, "Shield").Object()); }

Common::Motion::MotionPunchView& Punchable(SceneObject& object, float strength) {
  return object.Add<Common::Motion::MotionPunchView>(
      Common::Motion::PunchSettings{.Vector = Vector3(strength), .Duration = 0.3f});
}

Common::Motion::MotionScaleView& Growable(SceneObject& object, float seconds) {
  return object.Add<Common::Motion::MotionScaleView>(Common::Motion::ScaleSettings{.Duration = seconds});
}

}
