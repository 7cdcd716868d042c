#pragma once

#include <string>

#include "platform/scene/tweens.h"
#include "platform/ui/text.h"

namespace Common::Motion::inline Views {

/// A line of text that rises a little and vanishes. `popup` is a descendant that holds the text, already in its place.
class MotionPopupView final : public Component {
 public:
  MotionPopupView(SceneObject& object, SceneObject& popup, Text& text, float showDuration);

  void ShowPopup(const std::string& text);

 private:
  void OnDisable() override;

  SceneObject& _popup;
  Text& _text;
  float _showDuration;
  Vector3 _defaultPosition;
  Tween _currentAnimation;
};

}
