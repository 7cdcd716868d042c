#include "frame/exp_calculator/exp_calculator_controller.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace Common::ExpCalculator::inline Controllers {
namespace {

constexpr float LevelFactor = 1.3f;
constexpr float BaseExp = 20;

}

// Rounded to single precision twice, so some levels come out one short: level 7 takes 181, not 182.
int ExpCalculatorController::MaxLevelExp(int level) const {
  return TruncateToInt(static_cast<float>(level) * LevelFactor * BaseExp);
}

ExpData ExpCalculatorController::CalculateExp(int level, int currentExp, int addExp) const {
  // Only a damaged save holds a negative level, which would take an age to climb out of.
  level = std::max(level, 0);
  int max = MaxLevelExp(level);
  const int sum = Saturate(std::int64_t{currentExp} + addExp);
  if (sum < max) return {level, sum, max, false};

  float rest = static_cast<float>(currentExp) + static_cast<float>(addExp);
  while (rest >= static_cast<float>(max)) {
    rest -= static_cast<float>(max);
    level = Saturate(std::int64_t{level} + 1);
    max = MaxLevelExp(level);
  }
  return {level, TruncateToInt(rest), max, true};
}

}
