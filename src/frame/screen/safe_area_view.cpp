/*
 * Fits a panel's anchors to the screen's safe area and checks for a change as frames pass.
 */
#include "frame/screen/safe_area_view.h"

#include "platform/scene/scene.h"

namespace Common::SafeArea::inline Views {

// The object must already have a `RectTransform`, since the result is dereferenced unchecked.
SafeAreaView::SafeAreaView(SceneObject& object) : Component(object), _panel(*object.Get<RectTransform>()) {
  Refresh();
  UpdateEveryFrame();
}

Rect SafeAreaView::GetSafeArea() const { return Object().Scene().Screen().SafeArea(); }

void SafeAreaView::Refresh() {
  const Rect area = GetSafeArea();
  if (area == _lastSafeArea) return;
  _lastSafeArea = area;
  const Vector2 screen = Object().Scene().Screen().Size();
  // Anchors are fractions of the screen: an area from x 100 to 2300 on a screen 2400 wide gives
  // about 0.04 to 0.96. The lower anchor stays at 0, so the panel reaches the bottom edge.
  _panel.SetAnchors({area.X / screen.x, 0}, area.Max() / screen);
}

}
