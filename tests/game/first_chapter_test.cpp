/*
 * Plays the first chapter from title screen to level-up through the interface, restarts the game
 * and checks that progress was kept. Drops are switched off and the experience is fixed, so that
 * the numbers expected are exact.
 */
#include "hub/hub_fixture.h"

namespace HubTests {
namespace {

using FirstChapter = HubFixture;

TEST_F(FirstChapter, IsPlayedFromTheTitleScreenToTheLevelUpAndSurvivesARestart) {
  Configure(EConfigType::DropItemConfig, R"({"DropChances": {"Empty": 1}})");
  Configure(EConfigType::RewardResultConfig, R"({"Classic": {"WinRewards": {"GuaranteedExp": 30}}})");

  Run("start\ntap MainMenu/StartGame\ntap StartGame/Classic\nuntil phase Battle");
  // Health and damage this high make the win certain and quick.
  SetFullHealth(Hero(), 100000);
  Hero().Model().SetParamValue(Common::Character::ECharacterParams::Damage, 10000);
  Run("until shown Result\ntap Result/ClaimRewardButton\nuntil shown LevelNotify");
  EXPECT_EQ(TextOf("LevelNotify/LevelText"), "2");
  // The second tap must not collect the reward again.
  DoubleTap("LevelNotify/ClaimRewards");
  EXPECT_EQ(Amount(ECurrencyType::Hard), 15);

  Run("quit\nstart\nuntil shown MainMenu/Chapter");
  // The level-up has been claimed, so the restart must not offer it once more.
  EXPECT_FALSE(IsShown("LevelNotify"));
  EXPECT_EQ(TextOf("MainMenu/Chapter"), "CHAPTER 2");
  EXPECT_EQ(TextOf("MainMenu/Exp"), "2");
  EXPECT_EQ(TextOf("MainMenu/Energy/Amount"), "7/10");
  EXPECT_EQ(TextOf("MainMenu/Hard"), "15");
}

}
}
