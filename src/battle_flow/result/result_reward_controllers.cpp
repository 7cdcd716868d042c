/*
 * Settles the outcome when the world reaches EndGame, turns it into rewards in the window's grid
 * and then raises OnRewardsGave. After that it serves the claim and double buttons. Game types
 * vary the result through IsGoalReached, IsDoubleOffered and DrawBonus.
 */
#include "battle_flow/result/result_reward_controllers.h"

#include <cstdint>

#include "platform/core/lists.h"
#include "platform/core/numbers.h"
#include "progression/reward/reward_cells.h"

namespace Game::Result::inline Controllers {

using Common::GameMode::EGameType;
using Common::Reward::ERewardType;
using Plugins::RewardedAd::EShowResult;
using WorldState::EWorldState;

BattleRewardController::BattleRewardController(EGameType gameType, const ResultRewardServices& services)
    : _services(services), _gameType(gameType) {
  _phaseChanged = services.World.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase != EWorldState::EndGame) return;
    // Ended before the rewards are given, so a repeated EndGame can't grant them twice.
    _phaseChanged.End();
    GiveRewards();
  });
  _subscriptions += services.Window.ClaimRewardButton.OnClick.Subscribe(
      [&services] { services.Rewards.ClaimReward(services.Window.ItemsTransform); });
  _subscriptions += services.Window.DoubleRewardButton.OnClick.Subscribe([this] {
    _services.Ads.ShowRewarded([this](EShowResult result) {
      if (result == EShowResult::Finished) DoubleSoft();
    });
  });
}

void BattleRewardController::GiveRewards() {
  // An outcome set through Decide wins over the goal check. This has to come first, because the
  // double offer, the tally and listeners that call IsWon read _isWon.
  _isWon = _decided.value_or(IsGoalReached());
  _services.Window.DoubleRewardButton.Object().SetActive(IsDoubleOffered() && _services.Ads.IsReadyRewarded());
  _services.Rewards.GiveReward(Common::Reward::MakeRewards(TallyRewards().Entries()), _services.Window.ItemsTransform);
  // Counts the cells in the grid, so it must follow GiveReward.
  LayOutGrid();
  OnRewardsGave.Raise();
}

RewardTally BattleRewardController::TallyRewards() {
  const BattlePay pay(_services.Terms, _gameType, _isWon, _services.Awards.EnemiesKilled());
  const bool isFirstVictory = IsFirstVictory(_gameType, _isWon, _services.Currencies);
  RewardTally rewards;
  rewards.Add(ERewardType::Soft, pay.Soft());
  // A first victory replaces the battle's experience pay instead of adding to it.
  rewards.Add(ERewardType::Exp, isFirstVictory ? ExpToNextLevel(_services.Currencies, _services.ExpCurve) : pay.Exp());
  if (_isWon) {
    // The bonus goes in before the collected loot, so if both hold a loot box, the collected one
    // replaces the bonus one in the tally.
    rewards.Add(DrawBonus());
    rewards.Add(_services.Awards.GetStageRewards());
  }
  return rewards;
}

void BattleRewardController::LayOutGrid() {
  const auto* cells = _services.Cells.Items(_services.Window.ItemsTransform);
  Common::Reward::FitRewardGrid(_services.Window.LayoutGroup, cells ? CountOf(*cells) : 0);
}

void BattleRewardController::DoubleSoft() {
  SceneObject& grid = _services.Window.ItemsTransform;
  const auto soft = [&] { return _services.Rewards.GetRewardValue(ERewardType::Soft, grid); };
  // Hidden before the update, so the offer is taken once.
  _services.Window.DoubleRewardButton.Object().SetActive(false);
  // The product is formed in 64 bits, because twice 1,500,000,000 is 3,000,000,000, which a 32-bit
  // int can't hold.
  _services.Rewards.UpdateReward(ERewardType::Soft, Saturate(std::int64_t{2} * soft()), grid);
  // Reads the value again, so listeners get the amount after the update.
  OnDoubleRewarded.Raise(EnumName(_gameType), soft());
}

std::vector<Common::Reward::RewardData> AdventureResultRewardController::DrawBonus() {
  const auto& bundles = _services.Terms.AdditionalData(EGameType::Adventure);
  // Without bundles a victory simply adds no bonus, and Pick is not called on an empty list.
  if (bundles.empty()) return {};
  return _random.Pick(bundles).Rewards;
}

}
