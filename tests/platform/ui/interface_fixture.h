#pragma once

#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer_router.h"

/// One window on a screen of 1080 x 1920 pixels, where a pixel is a canvas unit, and a hand to work it.
struct InterfaceFixture : testing::Test {
  InterfaceFixture() { Stage.Screen().FitInto(1080, 1920); }

  void Step(int frames = 1) {
    for (; frames > 0; --frames) {
      Stage.Time().BeginFrame(1.0f / 60);
      Router.Route();
      Stage.UpdateComponents(EFramePhase::Update);
      Stage.DestroyDoomedObjects();
      Stage.Input().EndFrame();
    }
  }

  void Point(Vector2 point, bool isHeld) {
    Stage.Input().MovePointer(point);
    Stage.Input().SetPointerHeld(isHeld);
    Step();
  }

  void Tap(Vector2 point) {
    Point(point, true);
    Point(point, false);
  }

  void TapOn(RectTransform& rect) { Tap(rect.ScreenRect().Center()); }

  SceneObject& NewWindow(int order) { return Content::Kit::WindowRoot(Stage.CreateObject(""), "Window", order); }

  /// An invisible button that writes its name into `Clicks`.
  Content::Kit::Widget<Button> Probe(SceneObject& parent, const std::string& name) {
    const auto button = Content::Kit::TapArea(parent, name);
    button->OnClick.AddListener([this, name] { Clicks += name; });
    return button;
  }

  std::string TakeClicks() { return std::exchange(Clicks, ""); }

  Scene Stage;
  PointerRouter Router{Stage};
  SceneObject& Window = NewWindow(0);
  std::string Clicks;
};
