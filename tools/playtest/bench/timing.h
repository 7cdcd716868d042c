#pragma once

#include <chrono>
#include <vector>

#include "playtest/driver.h"

namespace Playtest {

class Stopwatch {
 public:
  float Milliseconds() const { return std::chrono::duration<float, std::milli>(Clock::now() - _start).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _start = Clock::now();
};

/// The least value that this share of the values does not exceed.
float Percentile(std::vector<float> values, float share);
inline float Median(std::vector<float> values) { return Percentile(std::move(values), 0.5f); }

/// While it exists, each step of the game is drawn and timed. The driver's own work between two steps is left out.
class DrawnFrames {
 public:
  explicit DrawnFrames(Driver& game);

  const std::vector<float>& Milliseconds() const { return _milliseconds; }
  float Slowest() const { return Percentile(_milliseconds, 1); }
  int MostDrawCalls() const { return _mostDrawCalls; }

 private:
  Stopwatch _frame;
  std::vector<float> _milliseconds;
  int _mostDrawCalls = 0;
  Subscriptions _subscriptions;
};

}
