#include <gtest/gtest.h>

#include "support/test_battle.h"

namespace {

/// The game in a window wider than its picture, with black bars at the sides.
struct WideWindow : testing::Test, TestBattle {
  WideWindow() { SetSize(1600, 900); }

  /// Clicks in a side bar, well clear of the picture, at the height of an object's middle.
  void ClickBeside(std::string_view path, bool isLeft) {
    constexpr float IntoTheBar = 200;
    const float height = Game().Pointer().VisibleRect(Find(path)).value().Center().y;
    const float x = isLeft ? -IntoTheBar : Game().Scene().Screen().Width() + IntoTheBar;
    Tap(ToPicture({x, height}));
  }
};

TEST_F(WideWindow, AClickInABarDismissesAPopUpButPressesNoButton) {
  const struct {
    bool IsBattle;
    std::vector<const char*> Opening;
    const char* Beside;
    bool IsLeft;
    const char* Gone;
    const char* StillTappable;
  } cases[] = {
      {false, {"MainMenu/Settings"}, "Settings/Panel", true, "Settings", "MainMenu/Settings"},
      {false, {}, "Navigation/Shop", true, "Shop", "MainMenu/Settings"},
      {false, {}, "Navigation/Craft", false, "Craft", "MainMenu/Settings"},
      {true, {"PauseButton/Button", "Pause/SettingsButton"}, "Settings/Panel", false, "Settings", "Pause/ExitButton"},
      {true, {}, "PauseButton/Button", true, "Pause", "PauseButton/Button"},
  };
  for (const auto& [isBattle, opening, beside, isLeft, gone, stillTappable] : cases) {
    SCOPED_TRACE(beside);
    if (isBattle) {
      EnterCalmFight();
    } else {
      Start("MetaScene");
      Until([this] { return !IsChangingScene(); }, "the hub is uncovered", 5);
    }
    for (const char* path : opening) Tap(path);

    ClickBeside(beside, isLeft);
    Wait(0.5f);
    EXPECT_FALSE(IsShown(gone));
    EXPECT_TRUE(CanTap(stillTappable));
  }
}

}
