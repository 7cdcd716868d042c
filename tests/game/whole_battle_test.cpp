/*
 * Plays whole battles for each pairing of the two scenes with the listed heroes, both won and
 * lost, at both speeds. PlayOut tilts the hero's values, waits for the result, claims it and
 * checks the event, the stage and the time scale back in the hub.
 */
#include <gtest/gtest.h>

#include "support/test_battle.h"

namespace {

using Common::Character::ECharacterType;
using Common::Mediators::ESceneType;

struct WholeBattle : testing::TestWithParam<std::tuple<ESceneType, ECharacterType>>, TestBattle {
  /// Plays a battle out, tilted far enough for its outcome to be certain, and claims the result.
  void PlayOut(bool wins, bool isSpedUp) {
    constexpr int Chapter = 4;
    const auto [scene, hero] = GetParam();
    Store().SetInt("SpeedUp", isSpedUp);
    Enter({scene, hero, Chapter});
    Logged.clear();
    // A winner has 60 damage and 100000 health, a loser 1 and 40. Regeneration is zero so that it
    // cannot put off the defeat.
    Hero().Model().SetParamValue(Common::Character::ECharacterParams::Damage, wins ? 60 : 1);
    Hero().Model().SetParamValue(Common::Character::ECharacterParams::HpRegen, 0);
    SetFullHealth(Hero(), wins ? 100000 : 40);

    UntilShown("Result");
    EXPECT_EQ(Hero().IsAlive(), wins);
    Until([&] { return TryTap("Result/ClaimRewardButton"); }, "the result can be claimed", 20);
    UntilScene("MetaScene");

    EXPECT_EQ(CountLogged(wins ? "Game_game_win" : "Game_game_lost"), 1);
    // The bool adds as 0 or 1: a win moves stage 4 to 5, a loss leaves it at 4.
    EXPECT_EQ(Amount(Common::Currency::ECurrencyType::Stage), Chapter + wins);
    EXPECT_EQ(Get<Time>().TimeScale(), 1);
  }
};

TEST_P(WholeBattle, IsWonAndLostAtBothSpeedsAndLeadsBackToTheHub) {
  for (const bool wins : {true, false}) {
    for (const bool isSpedUp : {false, true}) {
      SCOPED_TRACE(Format("{0} at speed {1}", wins ? "a win" : "a loss", isSpedUp ? 2 : 1));
      PlayOut(wins, isSpedUp);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryHero, WholeBattle,
    testing::Combine(testing::Values(ESceneType::Classic, ESceneType::HeroVsHero),
                     testing::Values(ECharacterType::Archer, ECharacterType::Paladin, ECharacterType::Mage,
                                     ECharacterType::Warrior, ECharacterType::Warlock, ECharacterType::Roge)),
    [](const auto& info) { return EnumName(std::get<0>(info.param)) + EnumName(std::get<1>(info.param)); });

}
