/*
 * Follows classic chapters and a duel from the first banner to the claimed reward, and checks the
 * rule that picks a chapter's extra loot. The fixture's configuration fixes pay and bundles, so
 * the sums can be stated exactly. Chapters are chosen by their ending: 2 has a chest, 5 a boss.
 * Currency is read before and after the claim, since the result window alone must not pay
 * anything.
 */
#include "battle_flow/flow_fixture.h"
#include "battle_flow/level/level_info_canvas_view.h"
#include "battle_flow/platforms/platforms.h"
#include "battle_flow/result_chest/chapter_loot.h"
#include "frame/localization/localization.h"
#include "progression/inventory/inventory.h"

namespace FlowTests {
namespace {

struct Chapter : FlowFixture {
  bool IsIn(EWorldState phase) { return Phase() == phase; }
  float BarFill() { return Get<Game::Level::LevelInfoCanvasView>().Bar.FillAmount(); }
};

TEST_F(Chapter, AnnouncesEachWaveFillsItsBarAndWarnsOfTheBoss) {
  Begin(ESceneType::Classic, 5);
  EXPECT_TRUE(IsShown("WaveInfo/Boss"));
  for (int wave = 0; wave < 5; ++wave) {
    UntilPhase(EWorldState::PlayNotify);
    EXPECT_EQ(TextOf("WaveNotify"), wave < 4 ? Format("Chapter 5-{0}", wave + 1) : "BOSS");
    // The first banner stays for 2 seconds, later ones for 1.5.
    EXPECT_NEAR(RealSecondsUntil([&] { return IsIn(EWorldState::Play); }), wave == 0 ? 2 : 1.5, 0.04);
    EXPECT_EQ(TextOf("WaveNotify"), "");
    Wait(1.5f);
    // Five waves divide the bar into four steps: empty at the first wave, 0.25 at the second and
    // full at the boss.
    EXPECT_EQ(BarFill(), wave * 0.25f);
    ClearWaves();
  }
  EXPECT_EQ(Phase(), EWorldState::WaitEnd);
}

TEST_F(Chapter, AFightThatBeginsUnderTheBannerGoesOnAndHidesIt) {
  Begin();
  UntilPhase(EWorldState::PlayNotify);
  // Puts an enemy close enough to start the fight while the banner is still up.
  Enemy().Move({0, 0, -23});
  UntilPhase(EWorldState::Battle);
  EXPECT_EQ(TextOf("WaveNotify"), "");
  // Longer than a banner lasts, so a banner timer left running would have pushed the phase back to
  // Play by now.
  Wait(3);
  EXPECT_EQ(Phase(), EWorldState::Battle);
}

TEST_F(Chapter, TheFloorScrollsWithoutGapsBetweenFightsAndStandsDuringThem) {
  Begin();
  // Held by reference, so the checks below see the list as it is after the scrolling.
  const auto& pieces = Get<Scene>().FindActive<Game::Platforms::PlatformMovementView>().at(0)->Platforms;
  const auto* firstPiece = pieces.front();
  ClearWaves(2);
  UntilEngaged();
  // A different piece in front shows that the floor has moved on and the row was rearranged.
  EXPECT_NE(pieces.front(), firstPiece);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_NEAR(glm::distance(pieces[i]->StartPosition.Position(), pieces[i - 1]->EndPosition.Position()), 0, 0.01);
  }
  const Vector3 place = pieces.front()->Object().Position();
  Wait(1);
  EXPECT_EQ(pieces.front()->Object().Position(), place);
}

TEST_F(Chapter, AChestPaysItsBundleOnTopOfTheVictory) {
  Begin(ESceneType::Classic, 2);
  const int soft = Amount(ECurrencyType::Soft);
  const auto items = Get<Common::Inventory::IInventoryStorage>().InventoryItems().size();
  ClearWaves(5);
  EXPECT_EQ(Phase(), EWorldState::ChestWalk);
  UntilPhase(EWorldState::Chest);
  UntilShown("Result");
  EXPECT_EQ(TextOf("Result/Title"), "VICTORY");
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_FALSE(IsShown("Result/DoubleRewardButton"));
  EXPECT_EQ(Amount(ECurrencyType::Soft), soft);

  Claim();
  // The guaranteed 100, then 5 waves of 3 enemies at 10 each, then 7 from the chest: 257 in all.
  EXPECT_EQ(Amount(ECurrencyType::Soft), soft + 100 + 15 * 10 + 7);
  // The two rare items of the same bundle.
  EXPECT_EQ(Get<Common::Inventory::IInventoryStorage>().InventoryItems().size(), items + 2);
  EXPECT_EQ(Amount(ECurrencyType::Stage), 3);
}

TEST_F(Chapter, ABossDropsItsBundleOnceEvenIfTheHeroFallsRightAfterIt) {
  SetAds(EShowResult::Finished);
  Begin(ESceneType::Classic, 5);
  ClearWaves(4);
  // Unlike ClearWaves, this does not wait for the phase to change, so the hero falls right after
  // the boss.
  KillWave();
  Kill(Hero());
  UntilShown("Respawn");
  Tap("Respawn/AdButton");
  // One bundle holds 15, so a second drop after the revival would show as 30.
  EXPECT_EQ(Claim().ValueOr(ERewardType::Hard), 15);
  EXPECT_EQ(Amount(ECurrencyType::Stage), 6);
}

TEST_F(Chapter, ADuelPaysItsOwnTermsAndTheOpponentsBundle) {
  // Replaces the fixture's empty drops with certain items and must come before Begin. The claim
  // still holds no item, so a duel drops none.
  Options.ConfigOverrides[EConfigType::DropItemConfig] = R"({"DropChances": {"Item": 1}})";
  Begin(ESceneType::HeroVsHero, 1);
  UntilPhase(EWorldState::PlayNotify);
  EXPECT_EQ(TextOf("WaveNotify"), Get<Common::Localization::ILocalizationCharacters>().GetCharacter(
                                      Enemy().CharacterStaticData().CharacterType));
  ClearWaves();
  EXPECT_EQ(Claim(), (RewardTable{{ERewardType::Soft, 200}, {ERewardType::Exp, 3}, {ERewardType::Hard, 4}}));
}

TEST(ChapterLoot, IsTheChaptersOwnBundleOrElseThatOfTheLongestPeriod) {
  using enum Game::ResultChest::EChestAction;
  // The mark is stored as the amount of soft currency, which tells later which bundle was chosen.
  const auto bundle = [](int period, int chapter, int mark) {
    return Common::DataProviders::AdditionalRewardData{period, chapter, {{ERewardType::Soft, mark}}};
  };
  const std::vector bundles{bundle(0, 0, 0),  bundle(2, 0, 1),  bundle(5, 0, 2), bundle(20, 0, 3),
                            bundle(0, 15, 4), bundle(0, 15, 5), bundle(2, 0, 6)};
  // Chapter 4 fits period 2, where the first of two equal bundles wins. Chapter 10 fits 2 and 5,
  // and 20 also fits 20, so the longest is taken. Chapter 15 has its own bundles, which go before
  // period 5. Only the choice of period 5 is a Drop here.
  for (const auto& [chapter, action, mark] : {std::tuple{4, Chest, 1}, {10, Drop, 2}, {20, Chest, 3}, {15, Chest, 4}}) {
    const auto loot = Game::ResultChest::ChooseChapterLoot(bundles, chapter, 5);
    ASSERT_TRUE(loot) << chapter;
    EXPECT_EQ(loot->Action, action) << chapter;
    EXPECT_EQ(loot->Rewards.at(0).Count, mark) << chapter;
  }
  // No period divides 7, and the bundle with neither period nor chapter does not serve as a
  // fallback.
  EXPECT_FALSE(Game::ResultChest::ChooseChapterLoot(bundles, 7, 5));
}

}
}
