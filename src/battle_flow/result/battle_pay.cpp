/*
 * Computes a battle's own pay from the win or the lose terms, and the experience missing to the
 * next level.
 */
#include "battle_flow/result/battle_pay.h"

#include <cstdint>

#include "platform/core/numbers.h"

namespace Game::Result::inline Data {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Common::Reward::EResultReward;

int BattlePay::Amount(EResultReward guaranteed, EResultReward forKill) const {
  // With 100 guaranteed, 5 for a kill and 30 kills this gives 250. The 64-bit product keeps large
  // counts from overflowing before `Saturate`.
  return Saturate(Term(guaranteed) + std::int64_t{_kills} * Term(forKill));
}

int BattlePay::Term(EResultReward term) const {
  return _isWon ? _terms.GetWinParam(_gameType, term) : _terms.GetLoseParam(_gameType, term);
}

bool IsFirstVictory(EGameType gameType, bool isWon, const Common::Currency::ICurrencyStorage& currencies) {
  return gameType == EGameType::Classic && isWon && currencies.GetCurrency(ECurrencyType::Stage) == 1;
}

int ExpToNextLevel(const Common::Currency::ICurrencyStorage& currencies,
                   const Common::ExpCalculator::IExpCalculatorController& curve) {
  // Held in 64 bits so that the subtraction cannot overflow.
  const std::int64_t needed = curve.MaxLevelExp(currencies.GetCurrency(ECurrencyType::Level));
  return Saturate(needed - currencies.GetCurrency(ECurrencyType::Exp));
}

}
