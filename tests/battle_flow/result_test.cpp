/*
 * Plays battles to their end in a running game and checks what the end pays, logs and shows. Tests
 * raise a scene with Begin, shape the fight through the game's own controllers, wait for the
 * Result window, then read its texts or the table that Claim returns. Loot takes a longer path: a
 * drop lies in the scene as a pick-up and enters the stage rewards when its wave ends.
 */
#include "battle_flow/result/result.h"

#include "battle_flow/flow_fixture.h"
#include "battle_flow/item_drop/item_drop.h"
#include "battle_flow/item_drop/item_drop_view.h"
#include "platform/ui/button.h"

namespace FlowTests {
namespace {

using Game::ItemDrop::EDropItem;

struct BattleResult : FlowFixture {
  auto& Awards() { return Get<Game::Result::IAwardsCollectorController>(); }
  auto PickUps() { return Get<Scene>().FindActive<Game::ItemDrop::ItemDropView>(); }

  void Throw(EDropItem kind, int count) { Get<Game::ItemDrop::IItemDropController>().DropItem(kind, count, {1, 0, 8}); }

  // Jumps to the last wave once the fighters have engaged, so that clearing a single wave brings
  // the victory.
  void WinAtOnce() {
    UntilEngaged();
    Level().SetLevelWave(Level().MaxWave() - 1);
    ClearWaves();
    UntilShown("Result");
  }
};

TEST_F(BattleResult, ADefeatPaysForTheKillsRatesThemAndForfeitsTheLoot) {
  for (const auto& [kills, stars] : {std::pair{7, 1}, {8, 2}}) {
    Begin();
    Throw(EDropItem::Hard, 9);
    ClearWaves(2);
    UntilEngaged();
    // Two cleared waves account for six kills, so the loop adds one for seven and two for eight,
    // the counts on either side of the second star. Gold is then 20 + 2 * 7 = 34 or 20 + 2 * 8 =
    // 36.
    for (int i = 6; i < kills; ++i) Kill(*Fighters().AvailableEnemies().front());
    Kill(Hero());
    UntilShown("Result");
    EXPECT_EQ(StarsShown(), stars);
    EXPECT_EQ(CountLogged("Game_game_lost"), 1);
    EXPECT_EQ(CountLogged("collect_hard"), 0);
    EXPECT_EQ(Claim(), (RewardTable{{ERewardType::Soft, 20 + 2 * kills}, {ERewardType::Exp, 5}}));
    EXPECT_EQ(Amount(ECurrencyType::Stage), PlainChapter);
  }
}

TEST_F(BattleResult, TheExperienceBarEndsOnWhatTheClaimGrants) {
  // Level one takes 26 experience. Holding 7 gives 7 + 18 = 25 and stays there; 8 gives 26, a new
  // level with an empty bar; 22 gives 40, which leaves 14 after the level.
  struct Case {
    int Chapter, Held, Level, Exp;
    const char* Bar;
  };
  // A victory with three kills is worth 18; the first chapter's is worth the rest of the level.
  for (const Case& each :
       {Case{1, 1, 2, 0, "0/52"}, {3, 7, 1, 25, "25/26"}, {3, 8, 2, 0, "0/52"}, {3, 22, 2, 14, "14/52"}}) {
    SCOPED_TRACE(each.Held);
    Begin(ESceneType::Classic, each.Chapter);
    SetAmount(ECurrencyType::Level, 1);
    SetAmount(ECurrencyType::Exp, each.Held);
    WinAtOnce();
    Wait(2);
    EXPECT_EQ(TextOf("Result/LvlText"), std::to_string(each.Level));
    EXPECT_EQ(TextOf("Result/ExpText"), each.Bar);
    Claim();
    EXPECT_EQ(Amount(ECurrencyType::Level), each.Level);
    EXPECT_EQ(Amount(ECurrencyType::Exp), each.Exp);
  }
}

TEST_F(BattleResult, OnlyAFinishedAdvertDoublesTheGold) {
  SetAds(EShowResult::Skipped);
  Begin();
  WinAtOnce();
  Tap("Result/DoubleRewardButton");
  EXPECT_EQ(TextOf("Result/Soft"), "130");
  SetAds(EShowResult::Finished);
  Tap("Result/DoubleRewardButton");
  EXPECT_FALSE(IsShown("Result/DoubleRewardButton"));
  EXPECT_EQ(CountLogged("reward_soft : 260"), 1);
  EXPECT_EQ(Claim().ValueOr(ERewardType::Soft), 260);
}

TEST_F(BattleResult, IsReportedWithAnEstimateByTheClassicTermsEvenForADuel) {
  Begin(ESceneType::HeroVsHero);
  UntilEngaged();
  const std::string opponent = EnumName(Enemy().CharacterStaticData().CharacterType);
  ClearWaves();
  // Changed after the last kill, the health still reaches the report, cut from 12.5 to 12. The
  // gold reported is 100 + 10 for one kill, though a duel's claim pays 200.
  Hero().Model().SetParamValue(ECharacterParams::Hp, 12.5f);
  UntilShown("Result");
  EXPECT_EQ(CountLogged("Game_game_win</b>\nstage : 3\nmode : HeroVsHero\nhero_type : Warrior\nhp : 12\n"
                        "max_hp : 100000\nstage_step : 1\ncollect_soft : 110\ncollect_hard : 0\nlevel_up : False\n"
                        "enemy : " +
                        opponent),
            1);
}

TEST_F(BattleResult, StandsWhateverHappensAfterTheEnd) {
  SetAds(EShowResult::Finished);
  Begin();
  WinAtOnce();
  Kill(Hero());
  Level().SetLevelWave(0);
  Wait(3);
  EXPECT_EQ(Phase(), EWorldState::EndGame);
  // Raised directly, the click reaches its listeners twice with no wait between; the chapter must
  // still advance by one.
  const Event<>& claim = Find("Result/ClaimRewardButton").Get<Button>()->OnClick;
  claim.Raise();
  claim.Raise();
  UntilScene("MetaScene");
  EXPECT_EQ(Amount(ECurrencyType::Stage), PlainChapter + 1);
}

TEST_F(BattleResult, ALaterLootBoxReplacesTheEarlierAndShowsItsContentsWhenTapped) {
  Configure(EConfigType::LootBoxRewardConfig, R"({"2": {"Hard": 3, "Soft": 40}})");
  Begin();
  Awards().AddReward({ERewardType::LootBox, 1});
  Awards().AddReward({ERewardType::LootBox, 2});
  WinAtOnce();
  Tap("Result/LootBox");
  Wait(1);
  EXPECT_EQ(TextOf("LootBoxInfo/Rewards"), "40 3");
  Tap("LootBoxInfo/CloseButton");
  Tap("Result/Soft");
  EXPECT_EQ(TextOf("Result/PopupView"), "Gold");
}

TEST_F(BattleResult, LootLandsUnderItsLabelsCountsWhenTheWaveEndsAndIsReused) {
  // The upper bound is exclusive: with 4 and 5 a drop is worth 4. The chance of 1 makes the six
  // kills pay exactly 6 * 4.
  Configure(EConfigType::DropItemConfig,
            R"({"DropChances": {"Soft": 1}, "DropValues": {"Soft": {"MinValue": 4, "MaxValue": 5}}})");
  Begin();
  UntilEngaged();
  Throw(EDropItem::ItemRare, 2);
  Throw(EDropItem::Soft, 30);
  Wait(2);
  ASSERT_EQ(PickUps().size(), 3u);
  for (const auto* pickUp : PickUps()) {
    EXPECT_NEAR(pickUp->Position().x, 1, 2.5);
    EXPECT_NEAR(pickUp->Position().z, 4.5, 1.5);
  }
  EXPECT_EQ(TextOf("ItemLabel"), "Rare item Rare item 30");
  EXPECT_TRUE(Awards().GetStageRewards().empty());

  ClearWaves();
  Wait(1);
  EXPECT_TRUE(PickUps().empty());
  EXPECT_EQ(TextOf("ItemLabel"), "");
  ClearWaves();
  // One thrown pile and six kills make seven gold drops over two waves, yet four views exist, so
  // the second wave took over views that the first had released.
  EXPECT_EQ(Get<Game::ItemDrop::IItemDropStorage>().Views().At(EDropItem::Soft).size(), 4u);
  const auto earned = Awards().GetStageRewards();
  ASSERT_EQ(earned.size(), 2u);
  EXPECT_EQ(earned[0].Count, 2);
  EXPECT_EQ(earned[1].Count, 30 + 6 * 4);
}

}
}
