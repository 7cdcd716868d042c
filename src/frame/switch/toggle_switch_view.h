#pragma once

#include "platform/core/event.h"
#include "platform/scene/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace Common::Switch::inline Views {

struct ToggleSwitchParts {
  Button& SwitchButton;
  /// The knob, anchored to the middle of the track and resting at its off position.
  RectTransform& ToggleIndicator;
  RectTransform& Background;
  float TweenTime = 0.25f;
};

/// The sliding on/off switch of the settings windows.
class ToggleSwitchView final : public View<ToggleSwitchParts> {
 public:
  using View::View;

  /// Raised as the slide begins.
  Event<bool> OnSwitch;

  bool Value() const { return _isOn; }

  void Initialize(bool defaultValue);
  void Switch();
  void MoveIndicator();

 private:
  float KnobX() const { return _isOn ? _onX : _offX; }

  bool _isOn = false;
  float _offX = 0;
  float _onX = 0;
  Tween _slide;
};

}
