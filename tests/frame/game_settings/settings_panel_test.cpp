#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/settings/settings_body.h"
#include "frame/game_settings/settings_panel_controller.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "playtest/driver.h"

namespace {

using namespace Common::GameSettings;

class TestPanel final : public SettingsPanelController {
 public:
  TestPanel(const SettingsPanelParts& panel, Playtest::Driver& play)
      : SettingsPanelController(panel, play.Get<ISettingsController>(), play.Get<ISettingsDataStorage>(),
                                play.Get<Common::Sound::ISoundController>(), play.Get<ILinkOpener>()) {}
};

TEST(SettingsPanel, ShowsTheStoredSettingsAndChangesThemByTapping) {
  Playtest::Driver play;
  play.Store().SetString(
      "SettingsDataStorage",
      R"({"SettingsToggles":{"Notification":true,"Sound":false,"Music":true},"Language":"English"})");
  play.Start("MetaScene");
  play.Get<Common::LoadingScreen::LoadingScreenView>().Hide();
  SceneObject& window = play.Game().Scene().CreateObject("");
  Content::Kit::WindowRoot(window, "TestPanel", 100);
  const SettingsPanelParts parts = Content::SettingsBody(Content::Kit::Popup(window, {960, 1020}, "UI/SETTINGS").Body);
  TestPanel panel(parts, play);
  panel.Initialize();

  for (const char* path : {"Sound/SwitchButton", "Music/SwitchButton", "Russian", "Terms"}) {
    play.Tap(Format("TestPanel/{0}", path));
  }
  EXPECT_EQ(play.Store().GetString("SettingsDataStorage"),
            R"({"SettingsToggles":{"Notification":true,"Sound":true,"Music":false},"Language":"Russian"})");
  EXPECT_EQ(play.TextOf("TestPanel/Music"), "Музыка");
  EXPECT_EQ(play.CountLogged("Link: pages/terms.html"), 1);
}

}
