/*
 * Runs the loading screen's fades frame by frame in a bare scene, checking their end actions and
 * when the overlay blocks input. A new fade replaces the running one, even when it is started from
 * that one's end action.
 */
#include <gtest/gtest.h>

#include "frame/loading_screen/loading_screen_view.h"
#include "support/running_scene.h"

namespace {

struct LoadingScreen : testing::Test {
  Scene Stage;
  SceneObject& Overlay = Stage.CreateObject("Overlay");
  CanvasGroup& Group = Overlay.Add<CanvasGroup>();
  Common::LoadingScreen::LoadingScreenView& Fade = Overlay.Add<Common::LoadingScreen::LoadingScreenView>(Group);
};

TEST_F(LoadingScreen, FadesWhileTimeStandsStillAndDropsTheActionOfAReplacedFade) {
  // Fades must run on unscaled time, or a paused game would stay covered.
  Stage.Time().SetTimeScale(0);
  int shown = 0;
  // Replaced after a quarter of a second, so its action must not run.
  Fade.Hide([] { FAIL(); }, 0.5f);
  RunScene(Stage, 0.25f);
  Fade.Show([&] { ++shown; }, 1);
  RunScene(Stage, 0.9f);
  EXPECT_FALSE(Fade.IsShowed());
  RunScene(Stage, 0.5f);

  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Fade.IsShowed());
  EXPECT_TRUE(Group.BlocksRaycasts());
}

TEST_F(LoadingScreen, AFadeStartedByAnEndActionKeepsBlockingUntilItsOwnEnd) {
  const Action fadeOutAgain = [&] { Fade.Hide(nullptr, 1); };
  // Both routes end in a one-second fade-out started by an end action. After 0.5 s it still runs
  // and must block; clearing the block after calling the action would open the screen too early.
  for (const bool isShowFirst : {true, false}) {
    isShowFirst ? Fade.Show(fadeOutAgain, 0.1f) : Fade.Hide([&] { Fade.Show(fadeOutAgain, 0.1f); }, 0.1f);
    RunScene(Stage, 0.5f);
    EXPECT_TRUE(Group.BlocksRaycasts());
    RunScene(Stage, 1);
    EXPECT_FALSE(Group.BlocksRaycasts());
    EXPECT_FALSE(Overlay.ActiveSelf());
  }
}

}
