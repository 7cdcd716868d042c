/*
 * Gives the hub's tests a game with known prices, energy rules and rewards, so that expected
 * amounts can be written as plain numbers. The constructor just fills in the configuration.
 * OpenHub starts the game, and the helpers that tap, look up objects or give rewards need it to
 * have run. Called again it restarts the game, which is how tests check what was saved.
 */
#pragma once

#include <gtest/gtest.h>

#include "frame/currency/currency.h"
#include "hub/reward/reward.h"
#include "hub/ui/ui.h"
#include "platform/core/json.h"
#include "platform/ui/text.h"
#include "support/test_battle.h"

namespace HubTests {

using Common::Config::EConfigType;
using Common::Currency::CurrencyTable;
using Common::Currency::ECurrencyType;
using Common::Reward::ERewardType;
using Meta::UI::EUIMetaWindow;

/// The hub with fixed prices and rewards, and without timed offers.
struct HubFixture : testing::Test, TestBattle {
  using TestBattle::Run;

  HubFixture() {
    Configure(EConfigType::CurrencyValuesConfig,
              R"({"DefaultValues": {"Energy": 10, "Stage": 1, "Level": 1}, "MaxValues": {"Energy": 10}})");
    Configure(EConfigType::EnergyConfig, EnergyRules(1, true));
    Configure(EConfigType::TicketDataConfig, R"({"HardCost": 30, "TicketAmount": 5})");
    Configure(EConfigType::StartGameConfig, R"({
      "Classic": {"RequiredChapter": 1, "RequiredCurrency": 3, "Currency": "Energy"},
      "HeroVsHero": {"RequiredChapter": 4, "RequiredCurrency": 1, "Currency": "Ticket"},
      "Adventure": {"RequiredChapter": 6, "RequiredCurrency": 5, "Currency": "Energy"}})");
    // For a LootBox the Count is the key of the box in the table below: level 3 brings box 1, with
    // 2 tickets and 100 gold.
    Configure(EConfigType::LevelRewardConfig, R"({
      "2": {"RewardType": "Hard", "Count": 15}, "3": {"RewardType": "LootBox", "Count": 1},
      "4": {"RewardType": "Exp", "Count": 110}, "5": {"RewardType": "Soft", "Count": 500}})");
    Configure(EConfigType::LootBoxRewardConfig, R"({"1": {"Ticket": 2, "Soft": 100}, "2": {"Hard": 7}})");
    // With no offers, no announcement gets in front of the windows under test.
    Configure(EConfigType::ShopOffersConfig, "[]");
  }

  static std::string EnergyRules(int recovery, bool isEnabled) {
    return Format(R"({"EnergyTimer": 300, "EnergyRecovery": {0}, "HardCost": 25, "HardAmount": 50, "AdAmount": 4,
                      "IsEnabled": {1}})",
                  recovery, isEnabled ? "true" : "false");
  }

  /// Starts the game in the hub. Amounts, if any are given, replace the saved ones.
  void OpenHub(const CurrencyTable& amounts = {}) {
    // The running game is closed before the store is written, so nothing it saves on the way out
    // can replace the new amounts.
    if (IsRunning()) Quit();
    if (!amounts.empty()) SetStored("CurrencyStorage", ToJson(amounts));
    Start("MetaScene");
    // Tests tap straight after this call, and during a scene change the hub is still covered.
    Until([this] { return !IsChangingScene(); }, "the hub is uncovered", 5);
  }

  void TapAll(std::initializer_list<const char*> paths) {
    for (const char* path : paths) Tap(path);
  }

  /// Where the middle of an object comes to rest.
  Vector2 PlaceOf(std::string_view path) {
    // Half a second lets a sliding window settle; a position read earlier would be out of date by
    // the time of the tap.
    Wait(0.5f);
    return ToPicture(RectTransform::Of(Find(path)).ScreenRect().Center());
  }

  /// Taps the same place twice in a row, whatever the first tap puts there.
  void DoubleTap(Vector2 point) {
    Tap(point);
    Wait(0.15f);
    Tap(point);
  }
  void DoubleTap(std::string_view path) { DoubleTap(PlaceOf(path)); }

  void Give(const Common::Reward::RewardTable& rewards) {
    Get<Meta::Reward::IMetaRewardController>().GiveReward(Common::Reward::MakeRewards(rewards), std::nullopt);
  }
};

}
