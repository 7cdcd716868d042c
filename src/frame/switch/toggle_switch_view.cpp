/*
 * Moves the knob of a switch between two local x positions, which Initialize must work out before
 * the first Switch.
 */
#include "frame/switch/toggle_switch_view.h"

#include "platform/scene/scene_object.h"

namespace Common::Switch::inline Views {

void ToggleSwitchView::Initialize(bool defaultValue) {
  SceneObject& knob = ToggleIndicator.Object();
  const Vector3 rest = knob.LocalPosition();
  // Read before the knob is moved, so it must still be at its off position here.
  _offX = rest.x;
  // A track 100 wide with a knob 40 wide gives 30.
  _onX = (Background.Size().x - ToggleIndicator.Size().x) / 2;
  _isOn = defaultValue;
  knob.SetLocalPosition({KnobX(), rest.y, rest.z});
}

void ToggleSwitchView::Switch() {
  _isOn = !_isOn;
  MoveIndicator();
}

void ToggleSwitchView::MoveIndicator() {
  _slide.Kill();
  _slide = TweenLocalX(ToggleIndicator.Object(), KnobX(), TweenTime).SetUnscaled();
  OnSwitch.Raise(_isOn);
}

}
