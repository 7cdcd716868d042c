#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/reward_data.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "progression/reward/reward_enums.h"

namespace Game::Result::inline Data {

/// What a battle pays by itself, apart from its loot: a fixed amount and an amount for each kill.
class BattlePay {
 public:
  BattlePay(const Common::DataProviders::IResultRewardDataProvider& terms, Common::GameMode::EGameType gameType,
            bool isWon, int kills)
      : _terms(terms), _gameType(gameType), _isWon(isWon), _kills(kills) {}

  int Soft() const {
    return Amount(Common::Reward::EResultReward::GuaranteedSoft, Common::Reward::EResultReward::SoftForKill);
  }
  int Hard() const {
    return Amount(Common::Reward::EResultReward::GuaranteedHard, Common::Reward::EResultReward::HardForKill);
  }
  int Exp() const {
    return Amount(Common::Reward::EResultReward::GuaranteedExp, Common::Reward::EResultReward::ExpForKill);
  }

 private:
  int Amount(Common::Reward::EResultReward guaranteed, Common::Reward::EResultReward forKill) const;
  int Term(Common::Reward::EResultReward term) const;

  const Common::DataProviders::IResultRewardDataProvider& _terms;
  Common::GameMode::EGameType _gameType;
  bool _isWon;
  int _kills;
};

/// Winning the very first chapter is worth exactly the rest of the player's level, whatever `BattlePay` says.
bool IsFirstVictory(Common::GameMode::EGameType gameType, bool isWon,
                    const Common::Currency::ICurrencyStorage& currencies);

int ExpToNextLevel(const Common::Currency::ICurrencyStorage& currencies,
                   const Common::ExpCalculator::IExpCalculatorController& curve);

}
