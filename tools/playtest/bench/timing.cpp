/*
 * Picks percentiles from measured times, and draws and times each step of a running game.
 */
#include "playtest/bench/timing.h"

#include <algorithm>
#include <cmath>

namespace Playtest {

float Percentile(std::vector<float> values, float share) {
  if (values.empty()) throw Failure("Nothing was measured");
  std::sort(values.begin(), values.end());
  // Nine values at a share of 0.5 give 4.5, rounded up to the fifth smallest. The clamp makes a
  // share of 0 pick the first.
  const auto count = static_cast<std::size_t>(std::ceil(share * static_cast<float>(values.size())));
  return values[std::clamp<std::size_t>(count, 1, values.size()) - 1];
}

DrawnFrames::DrawnFrames(Driver& game) {
  _subscriptions += game.BeforeStep.Subscribe([this] { _frame = {}; });
  _subscriptions += game.AfterStep.Subscribe([this, &game] {
    // Drawing comes before the clock is read, so the picture is part of the frame's time.
    _mostDrawCalls = std::max(_mostDrawCalls, game.Draw());
    _milliseconds.push_back(_frame.Milliseconds());
  });
}

}
