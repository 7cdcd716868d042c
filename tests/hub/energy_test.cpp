/*
 * Checks how energy comes back with time, is refilled for gems or an advert, and stays untouched
 * when switched off. The tests move a clock of their own and then compare the amount with the
 * stored end of the running period. That end lives in the save under "Time", which is how
 * regeneration carries on across a restart.
 */
#include "hub/hub_fixture.h"

namespace HubTests {
namespace {

struct HubEnergy : HubFixture {
  int Energy() { return Amount(ECurrencyType::Energy); }
  // The whole span arrives as one leap before the game steps, so several periods can fall due at
  // once.
  void PassSeconds(int seconds) {
    Clock.Move(std::chrono::seconds(seconds));
    Step();
  }
  /// Until the stored end of the running period; -1 when none is stored.
  double SecondsLeft() {
    const auto end = ParseDateTime(Stored("Time"));
    return end ? TotalSeconds(*end - Clock.Now()) : -1;
  }
};

TEST_F(HubEnergy, IsCaughtUpAtStartUp) {
  const auto ago = [this](int seconds) { return DateTimeText(Clock.Now() - std::chrono::seconds(seconds)); };
  Clock.Set(*ParseDateTime("2030-01-15T12:00:00"));
  const DateTime now = Clock.Now();
  // A period lasts 300 seconds and regeneration stops at 10. An end 1000 seconds ago gives one
  // point for itself and three for the 900 seconds after it, so 5 becomes 9, with 200 seconds left
  // of the next period.
  const struct {
    std::string StoredEnd;
    int Before, After, SecondsLeft;
  } cases[] = {
      {ago(10), 5, 6, 290},  {ago(1000), 5, 9, 200},  {ago(-5000), 5, 5, 5000},  {"0001-01-01T00:00:00", 5, 10, -1},
      {ago(10), 14, 14, -1}, {ago(-100), 10, 10, -1}, {"15/01/2030", 5, 5, 300},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("{0} energy, stored end {1}", each.Before, each.StoredEnd));
    if (IsRunning()) Quit();
    // The stored ends were reckoned from this moment, so each case starts at it again.
    Clock.Set(now);
    SetStored("Time", each.StoredEnd);
    OpenHub({{ECurrencyType::Energy, each.Before}});
    EXPECT_EQ(Energy(), each.After);
    EXPECT_NEAR(SecondsLeft(), each.SecondsLeft, 2);
  }
}

TEST_F(HubEnergy, RegeneratesWhileTheHubRunsSleepsOrIsClosed) {
  OpenHub({{ECurrencyType::Energy, 1}});
  PassSeconds(200);
  EXPECT_EQ(TextOf("MainMenu/Energy"), "1/10 01:39");
  PassSeconds(100);
  EXPECT_EQ(Energy(), 2);
  PassSeconds(1000);
  EXPECT_EQ(Energy(), 5);

  // The period running at the quit is already 100 seconds old. With 520 more that makes 620, two
  // full periods, so 5 becomes 7; the 520 alone would give one point.
  Run("quit\nclock +520");
  OpenHub();
  EXPECT_EQ(Energy(), 7);
  PassSeconds(100000);
  EXPECT_EQ(TextOf("MainMenu/Energy/Amount"), "10/10");
  EXPECT_EQ(TextOf("MainMenu/Energy/Timer"), "");
  EXPECT_FALSE(Store().HasKey("Time"));
}

TEST_F(HubEnergy, ARefillPassesTheMaximumAndRegenerationStartsAgainAfterIt) {
  OpenHub({{ECurrencyType::Energy, 5}, {ECurrencyType::Hard, 25}});
  TapAll({"MainMenu/Energy", "EnergyRecovery/HardEnergy"});
  EXPECT_EQ(TextOf("EnergyRecovery/EnergyCount"), "55/10");
  EXPECT_EQ(TextOf("EnergyRecovery/TimerText"), "");
  EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
  EXPECT_EQ(LastEvent("Meta_energy_buy"), "buy_type : hard\nstage : 1\nenergy_old : 5\nenergy_new : 55\n");
  EXPECT_FALSE(Store().HasKey("Time"));

  // Falling below the maximum starts a fresh period, which 301 seconds complete once.
  SetAmount(ECurrencyType::Energy, 3);
  PassSeconds(301);
  EXPECT_EQ(Energy(), 4);
}

TEST_F(HubEnergy, OnlyAFinishedAdvertGivesEnergy) {
  using enum Plugins::RewardedAd::EShowResult;
  OpenHub({{ECurrencyType::Energy, 1}});
  Tap("MainMenu/Energy");
  Wait(1);
  EXPECT_FALSE(TryTap("EnergyRecovery/AdEnergy"));
  // The save carries over, so energy is still 1 when the finished advert adds 4.
  for (const auto& [result, energy] : {std::pair{Skipped, 1}, {Failed, 1}, {Finished, 5}}) {
    Quit();
    SetAds(result);
    OpenHub();
    TapAll({"MainMenu/Energy", "EnergyRecovery/AdEnergy"});
    EXPECT_EQ(Energy(), energy);
  }
}

TEST_F(HubEnergy, WithTooFewGemsARefillLeadsToTheShopAlsoFromTheShop) {
  // One gem short of the refill's price of 25.
  OpenHub({{ECurrencyType::Energy, 1}, {ECurrencyType::Hard, 24}});
  for (const char* from : {"MainMenu/Energy", "Shop/CurrencyBar/Energy"}) {
    TapAll({from, "EnergyRecovery/HardEnergy"});
    EXPECT_TRUE(IsShown("Shop"));
    EXPECT_FALSE(IsShown("EnergyRecovery"));
  }
  EXPECT_EQ(Energy(), 1);
  EXPECT_EQ(TextOf("Shop/CurrencyBar/Hard"), "24");
}

TEST_F(HubEnergy, WhileNotInUseIsNeitherSoldNorCharged) {
  Configure(EConfigType::EnergyConfig, EnergyRules(1, false));
  OpenHub({{ECurrencyType::Energy, 1}});
  Tap("MainMenu/Energy");
  EXPECT_FALSE(IsShown("EnergyRecovery"));
  Tap("MainMenu/StartGame");
  EXPECT_FALSE(IsShown("StartGame/EnergyButton"));
  Tap("StartGame/Classic");
  UntilScene("GameScene");
  EXPECT_EQ(Energy(), 1);
}

}
}
