#include "content/kit/entrances.h"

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
    const float end = _delay + Duration;
    _tween = TweenValue(Object(), 0, end, end, [this](float seconds) { ShowAt(seconds); })
                 .SetEase(EEase::Linear)
                 .SetUnscaled();
  }

  void ShowAt(float seconds) {
    const float progress = Ease(EEase::OutBack, Clamp01((seconds - _delay) / Duration));
    Object().SetLocalScale(Vector3(_fromScale + (1 - _fromScale) * progress));
  }

  float _fromScale;
  float _delay;
  Tween _tween;
};

}

void PopIn(SceneObject& object, float fromScale, float delay) { object.Add<Entrance>(fromScale, delay); }

Common::Motion::MotionPunchView& Punchable(SceneObject& object, float strength) {
  return object.Add<Common::Motion::MotionPunchView>(
      Common::Motion::PunchSettings{.Vector = Vector3(strength), .Duration = 0.3f});
}

}
