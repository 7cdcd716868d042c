/*
 * Checks that a panel's anchors follow the screen's safe area on the next frame, except at the
 * bottom edge.
 */
#include <gtest/gtest.h>

#include "frame/screen/safe_area_view.h"
#include "support/running_scene.h"

namespace {

TEST(SafeArea, APanelAvoidsANotchButReachesTheBottom) {
  Scene scene;
  scene.Screen().FitInto(1080, 2340);
  SceneObject& object = scene.CreateObject("Panel");
  const auto& panel = object.Add<RectTransform>();
  object.Add<Common::SafeArea::SafeAreaView>();
  EXPECT_EQ(panel.AnchorMax(), Vector2(1, 1));

  scene.Screen().SetSafeArea({108, 90, 972, 2160});
  RunScene(scene, 0.1f);

  // The left inset is 108 / 1080 = 0.1, and the top ends at 90 + 2160 of 2340. The bottom inset of
  // 90 is ignored.
  EXPECT_EQ(panel.AnchorMin(), Vector2(0.1f, 0));
  EXPECT_EQ(panel.AnchorMax(), Vector2(1, 2250.0f / 2340));
}

}
