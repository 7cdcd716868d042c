/*
 * Lets a scripted player play with the real balance numbers and checks how far it gets. Tests
 * start battles through `Player` or `Driver::Run`, then read outcomes, currencies and the log. A
 * change of the game's numbers alone can therefore fail them.
 */
#include <gtest/gtest.h>

#include "playtest/player.h"
#include "progression/character/character.h"

namespace {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;

/// The game with its shipped numbers, and somebody to play it.
struct Campaign : testing::Test, Playtest::Driver {
  Playtest::Player Player{*this};
};

TEST_F(Campaign, ANewPlayerWinsThreeChaptersUntouchedInAMinuteOrTwoEach) {
  for (int chapter = 1; chapter <= 3; ++chapter) {
    SCOPED_TRACE(Format("chapter {0}", chapter));
    Player.StartBattle(EGameType::Classic);
    const Playtest::BattleOutcome outcome = Player.Fight();
    EXPECT_TRUE(outcome.IsWon);
    EXPECT_GE(outcome.Seconds, 60);
    EXPECT_LE(outcome.Seconds, 120);
  }
}

TEST_F(Campaign, ASensiblePlayerGetsAheadInEveryModeAndWearsWhatItFinds) {
  const std::string report = Driver::Run("campaign Warrior 9 duels adventures");

  for (const char* part : {"Warrior reached", "; Classic won", "; HeroVsHero won", "; Adventure won"}) {
    EXPECT_NE(report.find(part), std::string::npos) << part << " is missing from\n" << report;
  }
  EXPECT_GE(Player.Amount(ECurrencyType::Stage), 6);
  EXPECT_GE(Get<Common::Character::ICharactersItemsModelStorage>().CharacterItems().size(), 4u);
}

TEST_F(Campaign, ThePlayerLeavesAPausedBattleAndWaitsForTheEnergyForTheNext) {
  // Stored before the start, so that the game loads with no energy at all.
  Store().SetString("CurrencyStorage", R"({"Energy": 0})");
  Driver::Run("start GameScene\ntap PauseButton/Button\ntap Pause/SettingsButton");

  // The settings of a paused battle are still open here, so the player must first find its way
  // back to the hub.
  Player.StartBattle(EGameType::Classic);

  EXPECT_EQ(CountLogged("Meta_launch"), 1);
  // Whatever energy came in while waiting has been spent on this battle.
  EXPECT_EQ(Player.Amount(ECurrencyType::Energy), 0);
  EXPECT_EQ(Player.Amount(ECurrencyType::Stage), 1);
}

}
