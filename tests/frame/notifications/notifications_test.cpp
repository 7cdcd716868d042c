/*
 * Checks which local notifications are planned while the game runs, goes to the background and
 * quits. The tests compare the delays from the current clock, in the order of planning: two
 * reminders after one and three days, and on quitting possibly a notice that energy is full.
 */
#include <gtest/gtest.h>

#include "content/notifications/notifications.h"
#include "frame/game_settings/game_settings.h"
#include "platform/device/stand_ins.h"
#include "support/test_game.h"

namespace {

using namespace Common::GameSettings;
using namespace std::chrono_literals;
using Common::Config::EConfigType;

struct Notifications : testing::Test, TestGame {
  Notifications() {
    Options.ConfigOverrides = {
        {EConfigType::EnergyConfig, R"({"EnergyTimer":300,"EnergyRecovery":1})"},
        {EConfigType::CurrencyValuesConfig, R"({"DefaultValues":{"Stage":1,"Level":1},"MaxValues":{"Energy":20}})"}};
    Start();
    // Taken once but read after later quits and restarts, so the list must belong to something
    // that outlives a single game.
    Scheduled = &Get<LoggedNotifications>().Scheduled();
  }

  std::vector<TimeSpan> Delays() const {
    std::vector<TimeSpan> delays;
    for (const LocalNotification& notification : *Scheduled) delays.push_back(notification.FireTime - Clock.Now());
    return delays;
  }

  // Starts a fresh session first, so it can be called repeatedly, also after a quit.
  void QuitWithEnergy(int energy) {
    Start();
    SetAmount(Common::Currency::ECurrencyType::Energy, energy);
    Quit();
  }

  const std::vector<TimeSpan> Reminders{24h, 72h};
  const std::vector<LocalNotification>* Scheduled;
};

TEST_F(Notifications, RemindersCountFromTheLastReturnInAnyScene) {
  EXPECT_EQ(Delays(), Reminders);
  UntilScene("MetaScene");
  Game().SetInBackground(true);
  Clock.Move(5h);
  // Five hours in the background leave at most 19 of the 24, less the time spent reaching the
  // scene. Returning plans both anew.
  EXPECT_LE(Delays().front(), 19h);
  Game().SetInBackground(false);
  EXPECT_EQ(Delays(), Reminders);
}

TEST_F(Notifications, RemindersFollowTheSettings) {
  auto& settings = Get<ISettingsController>();
  const std::string english = Scheduled->front().Text;
  // Texts are fixed when a notification is planned, so a new language has to plan them again.
  settings.SetupLanguage(ELanguage::Russian);
  EXPECT_EQ(Delays(), Reminders);
  EXPECT_NE(Scheduled->front().Text, english);

  settings.ChangeToggle(ESettingsToggle::Notification, false);
  EXPECT_TRUE(Scheduled->empty());
  // Empty energy would normally add a notice on quitting; with notifications off nothing is
  // planned.
  QuitWithEnergy(0);
  EXPECT_TRUE(Scheduled->empty());

  Start();
  Get<ISettingsController>().ChangeToggle(ESettingsToggle::Notification, true);
  EXPECT_EQ(Delays(), Reminders);
}

TEST_F(Notifications, QuittingAnnouncesFullEnergyUnlessThatIsNear) {
  static_assert(Content::ShortestEnergyNotice.MINTimer == 15);
  // 16 of 20 leaves 4 to recover at 300 s each, which is 20 minutes. With 17 it is 15 minutes,
  // which is not above the shortest notice, and 20 and 50 have nothing left to recover.
  QuitWithEnergy(16);
  EXPECT_EQ(Delays(), (std::vector<TimeSpan>{24h, 72h, 20min}));
  for (const int energy : {17, 20, 50}) {
    QuitWithEnergy(energy);
    EXPECT_EQ(Delays(), Reminders) << energy;
  }
}

}
