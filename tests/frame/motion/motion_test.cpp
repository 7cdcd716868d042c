/*
 * Runs the motion views on a single element and checks where they leave it and how often they
 * report an end. The tests interrupt a motion by starting it again, replacing it or stopping it,
 * because a motion that is cut short must neither report its end nor leave its half-way state as
 * the new starting point.
 */
#include <gtest/gtest.h>

#include "frame/motion/motion_path_view.h"
#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "support/running_scene.h"

namespace Common::Motion {
namespace {

struct MotionViews : testing::Test {
  Scene Stage;
  SceneObject& Element = Stage.CreateObject("Element");
  int Ends = 0;
};

TEST_F(MotionViews, RepeatedPunchesEndOnceAtTheElementsOwnSize) {
  auto& view = Element.Add<MotionPunchView>(PunchSettings{.Vector = Vector3(0.3f), .Duration = 0.5f});
  view.OnPunch.AddListener([this] { ++Ends; });
  // Each punch cuts off the one before after 0.1 s of its 0.5 s. If a punch took the enlarged size
  // as its base, the element would not return to a scale of 1.
  for (int punch = 0; punch < 3; ++punch) {
    view.Punch();
    RunScene(Stage, 0.1f);
    EXPECT_GT(Element.LocalScale().x, 1.1f);
  }
  RunScene(Stage, 1);

  EXPECT_EQ(Ends, 1);
  EXPECT_EQ(Element.LocalScale(), Vector3(1));
}

TEST_F(MotionViews, AGrowReplacesARunningShrink) {
  auto& view = Element.Add<MotionScaleView>(ScaleSettings{.Duration = 1});
  // The shrink is replaced before its end, so its event must not come.
  view.OnScaled.AddListener([] { FAIL(); });
  view.OnUnScaled.AddListener([this] { ++Ends; });
  view.Scale();
  RunScene(Stage, 0.1f);
  view.UnScale(0.2f, Vector3(1.2f));
  // Growing starts from zero at once, wherever the shrink had got to.
  EXPECT_EQ(Element.LocalScale(), Vector3(0));
  RunScene(Stage, 2);

  EXPECT_EQ(Ends, 1);
  EXPECT_EQ(Element.LocalScale(), Vector3(1.2f));
}

TEST_F(MotionViews, APopupRestartsFromItsPlaceAndRisesWhileTimeStandsStill) {
  SceneObject& label = Element.AddChild("Label");
  label.SetLocalPosition({0, 10, 0});
  auto& view = Element.Add<MotionPopupView>(label, label.Add<Text>(), 1.0f);
  // The popup has to move on unscaled time.
  Stage.Time().SetTimeScale(0);
  view.ShowPopup("first");
  RunScene(Stage, 0.8f);
  // The second popup starts its full second anew: at 0.8 s it is still visible, at 1.1 s it is
  // gone.
  view.ShowPopup("second");
  RunScene(Stage, 0.8f);
  EXPECT_TRUE(label.ActiveSelf());
  RunScene(Stage, 0.3f);

  EXPECT_FALSE(label.ActiveSelf());
  // A rise of 50 from the label's own 10. Starting from where the first popup had got to would end
  // higher.
  EXPECT_EQ(label.LocalPosition().y, 60);
}

TEST_F(MotionViews, OnlyAFlightThatArrivesReportsItsEnd) {
  auto& view = Element.Add<MotionPathView>(PathSettings{.WayPoints = {{50, 80, 0}, {100, 0, 0}}, .Duration = 1});
  view.OnPathEnd.AddListener([this] { ++Ends; });
  view.Path();
  RunScene(Stage, 0.5f);
  // Stopping half-way hides the element by its scale and reports nothing, even after the flight's
  // time has passed.
  view.StopPath();
  RunScene(Stage, 1);
  EXPECT_EQ(Element.LocalScale(), Vector3(0));
  view.Path();
  RunScene(Stage, 1.1f);

  EXPECT_EQ(Ends, 1);
  EXPECT_EQ(Element.LocalPosition(), Vector3(100, 0, 0));
}

}
}
