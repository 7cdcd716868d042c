/*
 * Prepares a battle with known pay and offers the steps from which the flow tests are built. The
 * constructor sets the configuration, Begin enters a battle and strengthens the hero, ClearWaves
 * fights through it, and Claim takes the reward from the result window. The helpers wait for
 * phases and windows instead of fixed times, so they must be called in the order in which the
 * battle reaches them.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle_flow/level/level.h"
#include "progression/reward/reward.h"
#include "support/test_battle.h"

namespace FlowTests {

using Common::Character::ECharacterParams;
using Common::Config::EConfigType;
using Common::Currency::ECurrencyType;
using Common::Mediators::ESceneType;
using Common::Reward::ERewardType;
using Common::Reward::RewardTable;
using Game::Characters::ICharacter;
using Game::WorldState::EWorldState;
using Plugins::RewardedAd::EShowResult;

/// A battle with fixed pay and no random loot, whose hero neither attacks nor falls unless the test makes him.
struct FlowFixture : testing::Test, TestBattle {
  static constexpr float HeroHealth = 100000;
  /// Under the configuration below, chapter 2 ends with a chest, chapter 5 with a boss's drop, and this with neither.
  static constexpr int PlainChapter = 3;

  // Runs before a battle is entered, so Begin already finds these settings. The classic bundles
  // have rates 2 and 5, and neither divides chapter 3. The duel and adventure bundles carry no
  // rate.
  FlowFixture() {
    Configure(EConfigType::DropItemConfig, R"({"DropChances": {"Empty": 1}})");
    Configure(EConfigType::RespawnDataConfig, R"({"AvailableTimer": 5, "RespawnPrice": 20, "RespawnParamsValue": 60})");
    Configure(EConfigType::RewardResultConfig, R"({
      "Classic": {
        "WinRewards": {"GuaranteedSoft": 100, "SoftForKill": 10, "GuaranteedExp": 15, "ExpForKill": 1},
        "LoseRewards": {"GuaranteedSoft": 20, "SoftForKill": 2, "GuaranteedExp": 5},
        "AdditionalRewards": [
          {"ItemDropRate": 2, "Rewards": [{"RewardType": "Soft", "Count": 7}, {"RewardType": "ItemRare", "Count": 2}]},
          {"ItemDropRate": 5, "Rewards": [{"RewardType": "Hard", "Count": 15}]}]},
      "HeroVsHero": {
        "WinRewards": {"GuaranteedSoft": 200, "GuaranteedExp": 3},
        "AdditionalRewards": [{"Rewards": [{"RewardType": "Hard", "Count": 4}]}]},
      "Adventure": {
        "WinRewards": {"GuaranteedSoft": 300, "GuaranteedExp": 4},
        "AdditionalRewards": [{"Rewards": [{"RewardType": "Hard", "Count": 6}]}]}})");
  }

  void Begin(ESceneType scene = ESceneType::Classic, int chapter = PlainChapter) {
    Enter({.Scene = scene, .Chapter = chapter});
    Calm(Hero());
    SetFullHealth(Hero(), HeroHealth);
    // Cleared last, so that the log holds only what happens after the preparations.
    Logged.clear();
  }

  void UntilEngaged() {
    UntilPhase(EWorldState::Battle);
    // Enemies can still be walking in when the phase changes to Battle, so this waits until each
    // of them is available to fight before calming them.
    Until([this] { return Fighters().AvailableEnemies().size() == Enemies().size(); }, "the wave is engaged", 30);
    for (ICharacter* enemy : Enemies()) Calm(*enemy);
  }

  void KillWave() {
    UntilEngaged();
    for (ICharacter* enemy : Enemies()) Kill(*enemy);
  }

  void ClearWaves(int count = 1) {
    for (int wave = 0; wave < count; ++wave) {
      KillWave();
      // Without this wait the next KillWave could take the old Battle phase for that of the next
      // wave.
      Until([this] { return Phase() != EWorldState::Battle; }, "the wave is over", 30);
    }
  }

  /// Claims the result and returns what was granted.
  RewardTable Claim() {
    RewardTable granted;
    // The subscription has to live until the tap is done, and the table it writes to is declared
    // first so that it outlives it. If no claim is announced during the tap, the returned table is
    // empty.
    const Subscription listening = Get<Common::Reward::IRewardController>().OnClaimReward.Subscribe(
        [&](const RewardTable& rewards) { granted = rewards; });
    UntilShown("Result");
    Tap("Result/ClaimRewardButton");
    return granted;
  }

  int StarsShown() {
    // They spring in one after the other.
    Wait(1);
    // Adds up three truth values, so the result lies between 0 and 3.
    return IsShown("Result/Stars/0") + IsShown("Result/Stars/1") + IsShown("Result/Stars/2");
  }

  Game::Level::ILevelController& Level() { return Get<Game::Level::ILevelController>(); }
};

}
