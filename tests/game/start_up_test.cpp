/*
 * Checks the way from the title screen to the hub, the pages behind its links, and the clean-up
 * when a scene is replaced. Each test runs a game of its own, moves its time on with `Wait` and
 * reads the log for what happened.
 */
#include <gtest/gtest.h>

#include "frame/routine_manager/routine_manager_controller.h"
#include "support/test_game.h"

namespace {

using Common::RoutineManager::RoutineManagerController;

TEST(StartUp, ThePreloaderGoesOnToTheHubByItself) {
  TestGame game;
  // The preloader lasts about two seconds: still there at 1.9, gone at 2.1.
  game.Run("start\nwait 1.9");
  EXPECT_EQ(game.Game().ActiveSceneName(), "PreloaderScene");
  game.Wait(0.2f);
  EXPECT_EQ(game.Game().ActiveSceneName(), "MetaScene");
  for (const char* event : {"Preload_launch", "Preload_start_game", "Meta_launch"}) {
    EXPECT_EQ(game.CountLogged(event), 1) << event;
  }
}

TEST(StartUp, TheTitleScreensLinksOpenShippedPagesInEveryLanguage) {
  for (const char* language : {"English", "Russian"}) {
    TestGame game;
    // Must be set before the start for the game to come up in that language.
    game.Info.SystemLanguage = language;
    game.Start();
    for (const auto& [link, page] : {std::pair{"Terms", "pages/terms.html"}, {"Privacy", "pages/privacy.html"}}) {
      EXPECT_TRUE(game.TryTap(Format("License/{0}", link)));
      EXPECT_EQ(game.CountLogged(Format("Link: {0}", page)), 1) << language;
      // Reading the page proves that the file behind the link exists.
      EXPECT_NO_THROW(game.Get<GameFiles>().Read(page));
    }
  }
}

TEST(StartUp, EachSettingsWindowLinksToShippedPagesOfItsOwn) {
  TestGame game;
  game.Start();
  // The order matters: first the settings of the hub, then those of a paused battle, whose links
  // lead to separate pages.
  for (const char* path :
       {"MainMenu/Settings", "Settings/Privacy", "Settings/Terms", "Settings/CloseButton", "MainMenu/StartGame",
        "StartGame/Classic", "PauseButton/Button", "Pause/SettingsButton", "Settings/Privacy", "Settings/Terms"}) {
    game.Tap(path);
  }
  for (const char* page :
       {"pages/privacy.html", "pages/terms.html", "pages/battle_privacy.html", "pages/battle_terms.html"}) {
    EXPECT_EQ(game.CountLogged(Format("Link: {0}", page)), 1) << page;
    EXPECT_NO_THROW(game.Get<GameFiles>().Read(page));
  }
}

TEST(StartUp, ASceneLoadedFromInsideACallbackEndsTheOldScenesRoutinesTweensAndObjects) {
  TestGame game;
  game.Start();
  // The handle turns false once its object is destroyed, so it can be asked safely afterwards.
  const Handle<SceneObject> object = game.Game().Scene().CreateObject("Old");
  bool wasAliveAfterRequest = false;
  auto& routines = game.Get<RoutineManagerController>();
  routines.StartRoutine(CallAfter(Seconds{0.1f}, [&] {
    game.Game().LoadScene("MetaScene");
    // The object must outlive the request, because the callback making it still belongs to the old
    // scene.
    wasAliveAfterRequest = static_cast<bool>(object);
  }));
  // Both this routine and the tween are due at 0.2 seconds, after the change requested at 0.1, and
  // must not finish.
  routines.StartRoutine(CallAfter(Seconds{0.2f}, [] { FAIL(); }));
  TweenScale(*object, Vector3(2), 0.2f).OnComplete([] { FAIL(); });

  // Long enough to pass the two seconds after which the old preloader would have gone on by
  // itself.
  game.Wait(3);

  EXPECT_TRUE(wasAliveAfterRequest);
  EXPECT_FALSE(object);
  EXPECT_EQ(game.CountLogged("Preload_start_game"), 0);
}

}
