/*
 * Pays out experience by running the stored level and experience through the curve and writing the
 * result back.
 */
#include "progression/reward/executors/currency_executors.h"

namespace Common::Reward::Executors {

void ExpRewardController::Grant(int amount) {
  using Currency::ECurrencyType;

  const ExpCalculator::ExpData result = _curve.CalculateExp(_currencies.GetCurrency(ECurrencyType::Level),
                                                            _currencies.GetCurrency(ECurrencyType::Exp), amount);
  if (result.IsLevelUp) _currencies.SetCurrency(ECurrencyType::Level, result.Level);
  // Set rather than added, because the stored experience has already gone into the calculation.
  _currencies.SetCurrency(ECurrencyType::Exp, result.CurrentExp);
}

}
