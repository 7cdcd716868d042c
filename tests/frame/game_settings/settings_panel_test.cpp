/*
 * Builds the real settings panel in a bare window of a running game and works it by taps. The
 * stored settings are put in place before the game starts, the panel is joined to the game's own
 * services, and the taps are judged by the saved record, a label and the log.
 */
#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/settings/settings_body.h"
#include "frame/game_settings/settings_panel_controller.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "support/test_game.h"

namespace {

using namespace Common::GameSettings;

// Takes the controller's services from the running game, so a tap changes the same settings that
// the game saves.
class TestPanel final : public SettingsPanelController {
 public:
  TestPanel(const SettingsPanelParts& panel, Playtest::Driver& game)
      : SettingsPanelController(panel, game.Get<ISettingsController>(), game.Get<ISettingsDataStorage>(),
                                game.Get<Common::Sound::ISoundController>(), game.Get<ILinkOpener>()) {}
};

TEST(SettingsPanel, ShowsTheStoredSettingsAndChangesThemByTapping) {
  TestGame game;
  game.SetStored("SettingsDataStorage",
                 R"({"SettingsToggles":{"Notification":true,"Sound":false,"Music":true},"Language":"English"})");
  game.Start("MetaScene");
  // The loading screen blocks taps while it is shown, so it has to go first.
  game.Get<Common::LoadingScreen::LoadingScreenView>().Hide();
  SceneObject& window = game.Game().Scene().CreateObject("");
  Content::Kit::WindowRoot(window, "TestPanel", 100);
  const SettingsPanelParts parts =
      Content::SettingsBody(Content::Kit::Popup(window, {960, 1020}, "UI/SETTINGS").Body,
                            {.Privacy = "pages/privacy.html", .Terms = "pages/terms.html"});
  // Declared after the game, so it is destroyed before the services it refers to.
  TestPanel panel(parts, game);
  panel.Initialize();

  // Both switches flip from their stored values: Sound goes from off to on and Music from on to
  // off. The language is tapped while the panel is open, so its labels must change at once.
  for (const char* path : {"Sound/SwitchButton", "Music/SwitchButton", "Russian", "Terms"}) {
    game.Tap(Format("TestPanel/{0}", path));
  }
  EXPECT_EQ(game.Stored("SettingsDataStorage"),
            R"({"SettingsToggles":{"Notification":true,"Sound":true,"Music":false},"Language":"Russian"})");
  EXPECT_EQ(game.TextOf("TestPanel/Music"), "Музыка");
  EXPECT_EQ(game.CountLogged("Link: pages/terms.html"), 1);
}

}
