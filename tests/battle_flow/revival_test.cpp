/*
 * Kills the hero in a running battle and follows what the Respawn window offers: first an advert,
 * next a payment in gems, then nothing. Fall brings the window up, a tap answers it, and
 * ExpectFightGoesOn checks the recovery by waiting for a real blow. An advert that was not
 * finished lets the offer run out into the defeat.
 */
#include "battle/input_player/input_player.h"
#include "battle_flow/flow_fixture.h"
#include "battle_flow/item_drop/item_drop.h"

namespace FlowTests {
namespace {

struct Revival : FlowFixture {
  Revival() { SetAds(EShowResult::Finished); }

  void Fall() {
    Kill(Hero());
    UntilShown("Respawn");
  }

  void ExpectFightGoesOn() {
    EXPECT_FALSE(IsShown("Respawn"));
    EXPECT_FLOAT_EQ(HealthOf(Hero()), 0.6f * HeroHealth);
    UntilPhase(EWorldState::Battle);
    // Reaching the battle phase would not show that the hero can fight, so a target is set, the
    // auto attack unlocked and a drop in this health awaited.
    const float enemyHealth = HealthOf(Enemy());
    Hero().SetTarget(&Enemy());
    Get<Game::InputPlayer::IInputBlockController>().UnlockAutoAttack(Hero());
    Until([&] { return HealthOf(Enemy()) < enemyHealth; }, "the hero strikes again", 5);
    Calm(Hero());
  }
};

TEST_F(Revival, IsOfferedForAnAdvertThenForGemsThenNoMoreInEveryGameType) {
  for (const ESceneType scene : {ESceneType::Classic, ESceneType::HeroVsHero, ESceneType::Adventure}) {
    SCOPED_TRACE(EnumName(scene));
    Begin(scene);
    SetAmount(ECurrencyType::Hard, 20);
    UntilEngaged();
    // With 10000 health the enemies outlive the blows struck in ExpectFightGoesOn, so the wave is
    // still on for the next fall.
    for (ICharacter* enemy : Enemies()) SetFullHealth(*enemy, 10000);
    Fall();
    EXPECT_FALSE(IsShown("Respawn/HardButton"));
    Tap("Respawn/AdButton");
    ExpectFightGoesOn();

    Fall();
    EXPECT_FALSE(IsShown("Respawn/AdButton"));
    Tap("Respawn/HardButton");
    EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
    ExpectFightGoesOn();
    EXPECT_EQ(CountLogged("mode : " + EnumName(scene)), 2);
    EXPECT_EQ(CountLogged("type : ad"), 1);
    EXPECT_EQ(CountLogged("type : hard"), 1);

    Kill(Hero());
    EXPECT_NEAR(RealSecondsUntil([&] { return IsShown("Result"); }), 2, 0.04);
    EXPECT_EQ(CountLogged("Game_game_lost"), 1);
  }
}

TEST_F(Revival, IsOfferedAgainToAHeroWhoFallsWhileStandingUp) {
  Begin();
  UntilEngaged();
  Get<Time>().SetTimeScale(2);
  Fall();
  Tap("Respawn/AdButton");
  Kill(Hero());
  Wait(2);
  EXPECT_TRUE(IsShown("Respawn/HardButton"));
}

TEST_F(Revival, RunsOutAlsoAfterAnAdvertThatWasNotFinished) {
  for (const EShowResult result : {EShowResult::Skipped, EShowResult::Failed}) {
    SetAds(result);
    Begin();
    UntilEngaged();
    Fall();
    Wait(2);
    // Two seconds are gone and three remain: the offer lasts five, and the unfinished advert
    // neither stops the count nor raises the hero.
    EXPECT_EQ(TextOf("Respawn/TimerText"), "3 s");
    Tap("Respawn/AdButton");
    EXPECT_NEAR(RealSecondsUntil([&] { return IsShown("Result"); }), 3, 0.15);
    EXPECT_FALSE(IsShown("Respawn"));
    EXPECT_FALSE(Hero().IsAlive());
  }
}

TEST_F(Revival, SendsAPlayerWithoutGemsToTheShopAndWaitsForHim) {
  Configure(EConfigType::ShopHardConfig, R"([{"LocalizationKey": "Pack", "Amount": 50}])");
  Begin();
  // One gem short of the price of 20. The pack makes 19 + 50 = 69, and the revival leaves 49. The
  // ten seconds in the shop exceed the offer's five, yet it is there again afterwards.
  SetAmount(ECurrencyType::Hard, 19);
  UntilEngaged();
  Fall();
  Tap("Respawn/AdButton");
  UntilPhase(EWorldState::Battle);
  Fall();
  Tap("Respawn/HardButton");
  Wait(10);
  EXPECT_FALSE(IsShown("Respawn"));
  Tap("Shop/Packs/0");
  EXPECT_EQ(TextOf("Shop/Purse/Hard"), "69");
  Tap("Shop/CloseButton");
  Tap("Respawn/HardButton");
  EXPECT_TRUE(Hero().IsAlive());
  EXPECT_EQ(Amount(ECurrencyType::Hard), 49);
}

TEST_F(Revival, ShowsAllThatIsAtStakeWithoutCountingItTwice) {
  Begin();
  auto& loot = Get<Game::ItemDrop::IStageItemCollector>();
  loot.AddReward(ERewardType::Hard, 5);
  ClearWaves();
  UntilEngaged();
  loot.AddReward(ERewardType::Hard, 2);
  loot.AddReward(ERewardType::Soft, 11);
  Fall();
  // The 7 is 5 gems from before the cleared wave and 2 from the current one; the claim must show
  // the same 7 after a revival.
  EXPECT_EQ(TextOf("Respawn/Rewards"), "11 7 3");
  Tap("Respawn/AdButton");
  ClearWaves(4);
  EXPECT_EQ(Claim().ValueOr(ERewardType::Hard), 7);
}

}
}
