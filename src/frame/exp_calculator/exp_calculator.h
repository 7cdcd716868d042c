#pragma once

#include "platform/core/interface.h"

namespace Common::ExpCalculator {

inline namespace Data {

/// Where the player stands after gaining experience.
struct ExpData {
  int Level = 0;
  int CurrentExp = 0;
  /// The experience that fills `Level`.
  int MaxLevelExp = 0;
  bool IsLevelUp = false;

  bool operator==(const ExpData&) const = default;
};

}

inline namespace Interfaces {

/// The experience curve.
struct IExpCalculatorController : Interface {
  virtual int MaxLevelExp(int level) const = 0;
  /// Only computes: writing the level and the experience back is the caller's job.
  virtual ExpData CalculateExp(int level, int currentExp, int addExp) const = 0;
};

}

}
