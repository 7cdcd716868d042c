#pragma once

#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer_router.h"

/// One window on a screen of 1080 x 1920 pixels, where a pixel is a canvas unit, and a hand to work it.
class InterfaceFixture : public testing::Test {
 protected:
  InterfaceFixture() { _scene.Screen().FitInto(1080, 1920); }

  void Step(int frames = 1) {
    for (; frames > 0; --frames) {
      _scene.Time().BeginFrame(1.0f / 60);
      _router.Route();
      _scene.UpdateComponents(EFramePhase::Update);
      _scene.DestroyDoomedObjects();
      _scene.Input().EndFrame();
    }
  }

  void Point(Vector2 point, bool isHeld) {
    _scene.Input().MovePointer(point);
    _scene.Input().SetPointerHeld(isHeld);
    Step();
  }

  void Tap(Vector2 point) {
    Point(point, true);
    Point(point, false);
  }

  void TapOn(RectTransform& rect) { Tap(rect.ScreenRect().Center()); }

  SceneObject& NewWindow(int order) { return Content::Kit::WindowRoot(_scene.CreateObject(""), "Window", order); }

  /// An invisible button that writes its name into `_clicks`.
  Content::Kit::Widget<Button> Probe(SceneObject& parent, const std::string& name) {
    const auto button = Content::Kit::TapArea(parent, name);
    button->OnClick.AddListener([this, name] { _clicks += name; });
    return button;
  }

  std::string TakeClicks() { return std::exchange(_clicks, ""); }

  Scene _scene;
  PointerRouter _router{_scene};
  SceneObject& _window = NewWindow(0);
  std::string _clicks;
};
