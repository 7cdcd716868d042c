#pragma once

#include "frame/exp_calculator/exp_calculator.h"

namespace Common::ExpCalculator::inline Controllers {

/// Each level takes about 26 experience more than the one before.
class ExpCalculatorController final : public IExpCalculatorController {
 public:
  int MaxLevelExp(int level) const override;
  ExpData CalculateExp(int level, int currentExp, int addExp) const override;
};

}
