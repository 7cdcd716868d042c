/*
 * Opens the battle's windows over one another and checks who holds the clock, what lies on top and
 * what leaving costs. Speed reads the time scale, which the pause and the hero window bring to 0
 * and give back on closing. Several tests act between the last kill and the Result window, a
 * stretch in which the player can still open something or leave. The console tests switch
 * debugging on first, then end a battle or change its speed from the Debug window.
 */
#include "battle/time_scale/time_scale.h"
#include "battle_flow/flow_fixture.h"
#include "battle_flow/hero_info/hero_info_character_view.h"
#include "battle_flow/result/result.h"
#include "progression/item/item.h"
#include "progression/reward/skill_reward_view.h"

namespace FlowTests {
namespace {

struct BattleWindows : FlowFixture {
  // The item goes into the storage before the battle scene begins, so this is called ahead of
  // Begin; _item is kept to find its equipment slot later.
  void Equip(Common::Item::EItemRarity rarity) {
    Start();
    _item = Get<Common::Item::IItemGeneratorController>().GenerateItem(rarity);
    Get<Common::Character::ICharactersItemsModelStorage>().AddItem(_item);
  }

  void TypeSpeed(const std::string& text) {
    Tap("DebugButton/Button");
    Tap("Debug/InputField");
    Key(EKey::Backspace);
    Type(text);
    Tap("Debug/CloseButton");
  }

  Common::Item::ItemPtr _item;
};

TEST_F(BattleWindows, ThePauseLeadsToTheSettingsAndBackAndLeavingGrantsNothing) {
  Begin();
  const int soft = Amount(ECurrencyType::Soft);
  ClearWaves(2);
  Tap("PauseButton/Button");
  EXPECT_EQ(TextOf("Pause/ChapterText"), "Chapter 3-3");
  Tap("Pause/SettingsButton");
  Tap("Settings/Russian");
  Tap("Settings/BackButton");
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(TextOf("Pause/ChapterText"), "Глава 3-3");
  EXPECT_EQ(TextOf("WaveNotify"), "Глава 3-3");
  Tap("Pause/ContinueButton");
  EXPECT_EQ(Speed(), 1);

  // Two waves and three more make five, the whole chapter, so a victory is pending here. Leaving
  // before it is announced must log no win and pay nothing.
  ClearWaves(3);
  Tap("PauseButton/Button");
  EXPECT_EQ(TextOf("Pause/ChapterText"), "Глава 3-5");
  Wait(0.9f);
  Tap("Pause/ExitButton");
  UntilScene("MetaScene");
  EXPECT_EQ(CountLogged("Game_game_leave"), 1);
  EXPECT_EQ(CountLogged("Game_game_win"), 0);
  EXPECT_EQ(Amount(ECurrencyType::Soft), soft);
  EXPECT_EQ(Amount(ECurrencyType::Stage), PlainChapter);
}

TEST_F(BattleWindows, LeavingAFallenHeroBringsNoResultUnderTheFade) {
  Begin();
  UntilEngaged();
  Kill(Hero());
  // The result follows a final death after about two seconds, so at 1.8 the defeat is still
  // pending when the player leaves.
  Wait(1.8f);
  Tap("PauseButton/Button");
  Tap("Pause/ExitButton");
  UntilScene("MetaScene");
  EXPECT_EQ(CountLogged("Game_game_lost"), 0);
}

TEST_F(BattleWindows, TheResultClosesThePauseForGood) {
  Begin(ESceneType::HeroVsHero);
  ClearWaves();
  Tap("PauseButton/Button");
  UntilShown("Result");
  EXPECT_FALSE(IsShown("Pause"));
  EXPECT_FALSE(IsShown("PauseButton"));
  Key(EKey::Escape);
  EXPECT_EQ(Speed(), 1);
}

TEST_F(BattleWindows, NoSkillCardBringsThePauseBackOnceTheBattleHasEnded) {
  const auto closeACardOfTheHeroWindow = [this] {
    Tap("HeroInfo/Loadout/0");
    Tap("SkillInfo/EmptySpace");
    Tap("HeroInfo/CloseButton");
  };
  for (const bool fromHeroWindow : {false, true}) {
    SCOPED_TRACE(fromHeroWindow ? "a card from a hero window that the end found open" : "a reward's card");
    Begin(ESceneType::HeroVsHero);
    // Puts a skill card into the result, for the pass without the hero window to tap.
    Get<Game::Result::IAwardsCollectorController>().AddReward({ERewardType::CharacterSkill, 1});
    if (fromHeroWindow) {
      // While the battle runs, the card gives the pause button back.
      Tap("HeroInfoButton/Button");
      closeACardOfTheHeroWindow();
      EXPECT_TRUE(IsShown("PauseButton"));
      // The first press opens the pause and the second closes it, so that the waves are cleared
      // with time running.
      Key(EKey::Escape);
      EXPECT_TRUE(IsShown("Pause"));
      Key(EKey::Escape);
    }
    ClearWaves();
    if (fromHeroWindow) {
      Tap("HeroInfoButton/Button");
      // The battle must end while the window is open; closing the card after that must not bring
      // the pause button back as it did above.
      UntilPhase(EWorldState::EndGame);
      closeACardOfTheHeroWindow();
      UntilShown("Result");
    } else {
      UntilShown("Result");
      Wait(2);
      ASSERT_TRUE(TryTap(Get<Scene>().FindActive<Common::Reward::SkillRewardView>().at(0)->Object()));
      EXPECT_TRUE(IsShown("SkillInfo"));
      Tap("SkillInfo/EmptySpace");
    }
    EXPECT_FALSE(IsShown("PauseButton"));
    Key(EKey::Escape);
    EXPECT_FALSE(IsShown("Pause"));
    EXPECT_EQ(Speed(), 1);
    Claim();
    UntilScene("MetaScene");
  }
}

TEST_F(BattleWindows, TheResultWaitsBehindAnOpenHeroWindow) {
  Begin(ESceneType::HeroVsHero);
  ClearWaves();
  Tap("HeroInfoButton/Button");
  Tap("HeroInfo/Loadout/0");
  UntilPhase(EWorldState::EndGame);
  Wait(1);
  EXPECT_EQ(Speed(), 0);
  // The battle has ended, but the claim button cannot be tapped while the hero window is open;
  // closing the window frees both the clock and the claim.
  EXPECT_THROW(Tap("Result/ClaimRewardButton"), Playtest::Failure);
  Tap("HeroInfo/CloseButton");
  EXPECT_EQ(Speed(), 1);
  EXPECT_EQ(Claim().ValueOr(ERewardType::Soft), 200);
}

TEST_F(BattleWindows, TheHeroWindowStopsTimeShowsItemsAndLetsTheHeroBeTurned) {
  Equip(Common::Item::EItemRarity::Epic);
  Begin();
  // A speed of 2 tells a restored scale from one merely reset to 1 when the window closes.
  Get<Game::TimeScale::ITimeScaleController>().ChangeScale(2, Game::TimeScale::ETimeScaleDirection::Others);
  Tap("HeroInfoButton/Button");
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(CountLogged("Game_ui_open_hero"), 1);

  const SceneObject& model = *Get<Game::HeroInfo::HeroInfoCharacterView>().Object().Children().at(0);
  Tap("HeroInfo/Equipment/" + EnumName(_item->EquipSlot));
  EXPECT_EQ(FindAll("ItemInfo/Stats/Value").size(), 3u);
  // The card lies over the model, and a drag across it stays on the card.
  const Rect area = *Game().Pointer().VisibleRect(Find("HeroInfo/RotateArea"));
  // Makes sure that the drag starts inside the rotate area; without this overlap, an unturned
  // model would prove nothing about the card.
  ASSERT_TRUE(area.Contains(Game().Pointer().VisibleRect(Find("ItemInfo/ItemName"))->Center()));
  Drag("ItemInfo/ItemName", {-90, 0});
  EXPECT_EQ(model.LocalRotation(), NoRotation);
  Tap("ItemInfo/CloseButton");
  EXPECT_EQ(Speed(), 0);

  Drag("HeroInfo/Parameters", {-90, 0});
  EXPECT_EQ(model.LocalRotation(), NoRotation);
  Drag("HeroInfo/RotateArea", {-90, 0});
  EXPECT_NEAR(EulerAngles(model.LocalRotation()).y, 90, 5);
  // The drag of 90 turned the model by about 90 degrees; it swings back by itself within a second
  // although the speed is still 0.
  Wait(1);
  EXPECT_EQ(model.LocalRotation(), NoRotation);

  Tap("HeroInfo/CloseButton");
  EXPECT_EQ(Speed(), 2);
}

TEST_F(BattleWindows, TheConsoleEndsEveryGameTypeEitherWayWithTimeLeftStopped) {
  Driver::Run("debug on");
  SetAds(EShowResult::Finished);
  for (const ESceneType scene : {ESceneType::Classic, ESceneType::HeroVsHero, ESceneType::Adventure}) {
    for (const bool wins : {true, false}) {
      SCOPED_TRACE(EnumName(scene));
      Begin(scene);
      UntilEngaged();
      Tap("DebugButton/Button");
      Tap(wins ? "Debug/WinButton" : "Debug/LoseButton");
      EXPECT_EQ(CountLogged(wins ? "Game_game_win" : "Game_game_lost"), 1);
      UntilShown("Result");
      EXPECT_EQ(Speed(), 0);
      // An adventure offers double pay to a hero who leaves it alive, won or not.
      EXPECT_EQ(IsShown("Result/DoubleRewardButton"), wins || scene == ESceneType::Adventure);
      Claim();
      UntilScene("MetaScene");
      // The flag adds 1 to the chapter after a win and 0 after a loss.
      EXPECT_EQ(Amount(ECurrencyType::Stage), PlainChapter + wins);
    }
  }
}

TEST_F(BattleWindows, TheConsoleWinsAnAdventureWhereItStandsEvenWhileItsHeroLiesFallen) {
  Driver::Run("debug on");
  SetAds(EShowResult::Finished);
  Begin(ESceneType::Adventure);
  ClearWaves();
  UntilPhase(EWorldState::SelectPortal);
  Tap("PortalButtons/Blue");
  UntilEngaged();
  Kill(*Enemies().front());
  // Taken before the hero falls: the console's win must not count the stage's remaining enemies as
  // kills.
  const int kills = Get<Game::Result::IAwardsCollectorController>().EnemiesKilled();
  Kill(Hero());
  Wait(1);
  Tap("DebugButton/Button");
  Tap("Debug/WinButton");

  const std::string report = LastEvent("Game_game_win");
  EXPECT_NE(report.find("stage_step : 2\n"), report.npos) << report;
  EXPECT_EQ(Get<Game::Result::IAwardsCollectorController>().EnemiesKilled(), kills);
  UntilShown("Result");
  EXPECT_EQ(TextOf("Result/Title"), "ADVENTURE CLEAR");
  EXPECT_FALSE(IsShown("Result/DoubleRewardButton"));
  EXPECT_EQ(Claim(), (RewardTable{{ERewardType::Soft, 300}, {ERewardType::Exp, 4}, {ERewardType::Hard, 6}}));
}

TEST_F(BattleWindows, TheConsoleTakesOnlyASaneSpeed) {
  Driver::Run("debug on");
  Begin();
  // Text, zero, a negative, not-a-number, infinity and a huge value leave the speed at 1. 1e30 is
  // finite even as a float, so refusing it takes an upper bound.
  for (const char* text : {"fast", "0", "-2", "nan", "inf", "1e30"}) {
    TypeSpeed(text);
    EXPECT_EQ(Speed(), 1) << text;
  }
  TypeSpeed("2.5");
  EXPECT_EQ(Speed(), 2.5f);
}

}
}
