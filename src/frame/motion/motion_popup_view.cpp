/*
 * Shows a popup by moving it up from its resting place and hides it when the rise ends.
 */
#include "frame/motion/motion_popup_view.h"

#include "platform/scene/scene_object.h"

namespace Common::Motion::inline Views {

MotionPopupView::MotionPopupView(SceneObject& object, SceneObject& popup, Text& text, float showDuration)
    : Component(object),
      _popup(popup),
      _text(text),
      _showDuration(showDuration),
      _defaultPosition(popup.LocalPosition()) {
  _popup.SetActive(false);
}

void MotionPopupView::ShowPopup(const std::string& text) {
  constexpr float Rise = 50;
  // The old tween must go first, or its completion would hide the popup in the middle of the new
  // showing.
  _currentAnimation.Kill();
  _text.SetText(text);
  // Starting from the stored place keeps interrupted rises from adding up: a popup resting at y
  // 100 ends at 150 each time.
  _popup.SetLocalPosition(_defaultPosition);
  _popup.SetActive(true);
  _currentAnimation =
      TweenLocalY(_popup, _defaultPosition.y + Rise, _showDuration).SetUnscaled().OnComplete([&popup = _popup] {
        popup.SetActive(false);
      });
}

void MotionPopupView::OnDisable() { _popup.SetActive(false); }

}
