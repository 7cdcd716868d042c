/*
 * Lets a random but repeatable player loose on the game under several build settings, and expects
 * no failure. It also checks that the monkey notices a broken text and that one seed gives one
 * course of play.
 */
#include "playtest/monkey.h"

#include "game/endurance.h"

namespace EnduranceTests {
namespace {

constexpr const char* Builds[] = {"", "ads Finished\ndebug on", "ads Skipped", "ads Failed\ndebug on"};

/// Every twelve seeds meet each build with a new save and with a rich one.
void PrepareForMonkey(TestGame& game, int seed) {
  game.Seed = seed;
  // Four builds and every third seed a new save: seeds 0, 3, 6 and 9 meet builds 0, 3, 2 and 1
  // without the rich purse.
  game.Run(Builds[seed % std::size(Builds)]);
  if (seed % 3 != 0) game.SetStored("CurrencyStorage", RichPurse);
}

TEST(Monkey, BreaksNothingAndFindsNoDeadEnd) {
  for (int seed = 0; seed < Rounds(4); ++seed) {
    TestGame game;
    PrepareForMonkey(game, seed);
    EXPECT_NO_THROW(game.Run("monkey 400"));
  }
}

TEST(Monkey, NoticesAMissingTranslation) {
  TestGame game;
  game.Configure(Common::Config::EConfigType::ShopSoftConfig, R"([{"LocalizationKey": "NO_SUCH"}])");
  game.Run("start MetaScene\ntap Navigation/Shop");
  // Brings the untranslated entry into view before the monkey looks.
  game.Game().Pointer().ScrollIntoView(game.Find("Shop/List/Soft/0"));
  EXPECT_THROW(Playtest::Monkey(game).Play(5), Playtest::Failure);
}

TEST(Monkey, TheSameSeedAndTapsGiveTheSameLogAndSave) {
  const auto play = [](int seed) {
    TestGame game;
    PrepareForMonkey(game, seed);
    game.Run("monkey 300\nwait 5\nquit");
    // Copies both, as the game ends with this call.
    return std::pair(game.Logged, ValuesOf(game));
  };
  for (int seed = 1; seed <= Rounds(1); ++seed) EXPECT_EQ(play(seed), play(seed)) << "seed " << seed;
}

}
}
