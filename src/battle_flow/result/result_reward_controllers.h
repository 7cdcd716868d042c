#pragma once

#include <optional>
#include <vector>

#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/result/battle_pay.h"
#include "battle_flow/result/result.h"
#include "battle_flow/result/result_canvas_view.h"
#include "battle_flow/result/reward_tally.h"
#include "frame/rewarded_ad/rewarded_ad.h"
#include "platform/core/random.h"
#include "progression/reward/reward.h"

namespace Game::Result::inline Controllers {

/// What the reward controllers of all game types work with.
struct ResultRewardServices {
  ResultCanvasView& Window;
  WorldState::IWorldStateProxyController& World;
  Common::Reward::IRewardController& Rewards;
  Common::Reward::IRewardViewStorage& Cells;
  const IAwardsCollectorController& Awards;
  const Common::DataProviders::IResultRewardDataProvider& Terms;
  Plugins::RewardedAd::IAdController& Ads;
  const Common::Currency::ICurrencyStorage& Currencies;
  const Common::ExpCalculator::IExpCalculatorController& ExpCurve;
};

/// Decides the battle at its end and fills the result window's grid; then serves the double-reward and claim buttons.
class BattleRewardController : public IResultRewardController {
 public:
  bool IsWon() const override { return _isWon; }
  void Decide(bool isWon) override { _decided = isWon; }

 protected:
  BattleRewardController(Common::GameMode::EGameType gameType, const ResultRewardServices& services);

  virtual bool IsGoalReached() const = 0;
  /// Whether the double-pay offer may be made, given an advert to pay for it.
  virtual bool IsDoubleOffered() const { return IsWon(); }
  /// What a victory adds before the collected loot.
  virtual std::vector<Common::Reward::RewardData> DrawBonus() { return {}; }

  const ResultRewardServices& _services;

 private:
  void GiveRewards();
  RewardTally TallyRewards();
  void LayOutGrid();
  void DoubleSoft();

  Common::GameMode::EGameType _gameType;
  bool _isWon = false;
  /// The outcome settled in advance, if any.
  std::optional<bool> _decided;
  Subscription _phaseChanged;
  Subscriptions _subscriptions;
};

/// The rewards of a battle that is won by clearing all its waves.
class WaveRewardController : public BattleRewardController {
 protected:
  WaveRewardController(Common::GameMode::EGameType gameType, const ResultRewardServices& services,
                       const Level::ILevelController& level)
      : BattleRewardController(gameType, services), _level(level) {}

 private:
  bool IsGoalReached() const override { return _level.LevelWave() == _level.MaxWave(); }

  const Level::ILevelController& _level;
};

/// The rewards of a Classic chapter.
class ResultRewardController final : public WaveRewardController {
 public:
  ResultRewardController(const ResultRewardServices& services, const Level::ILevelController& level)
      : WaveRewardController(Common::GameMode::EGameType::Classic, services, level) {}
};

/// The rewards of a duel.
class HeroResultRewardController final : public WaveRewardController {
 public:
  HeroResultRewardController(const ResultRewardServices& services, const Level::ILevelController& level)
      : WaveRewardController(Common::GameMode::EGameType::HeroVsHero, services, level) {}
};

/// The rewards of an adventure, which is won by leaving it alive and then adds one bundle drawn at random.
class AdventureResultRewardController final : public BattleRewardController {
 public:
  AdventureResultRewardController(const ResultRewardServices& services, const Characters::ICharacterStorage& characters,
                                  Random& random)
      : BattleRewardController(Common::GameMode::EGameType::Adventure, services),
        _characters(characters),
        _random(random) {}

 private:
  bool IsGoalReached() const override { return _characters.LivingPlayer() != nullptr; }
  /// An adventure offers it to a hero who walks out alive, whatever the outcome.
  bool IsDoubleOffered() const override { return IsGoalReached(); }
  std::vector<Common::Reward::RewardData> DrawBonus() override;

  const Characters::ICharacterStorage& _characters;
  Random& _random;
};

}
