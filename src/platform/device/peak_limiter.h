#pragma once

#include <cstddef>
#include <span>
#include <vector>

inline namespace Platform {

/// Keeps the sum of every sounding voice under a ceiling, so that a burst of hits is heard turned down and never
/// clipped. It looks a few milliseconds ahead, to lower the gain smoothly before a peak arrives, and lets the gain
/// come back slowly after, so that nothing pumps. Below the ceiling the sound passes untouched, only delayed.
class PeakLimiter {
 public:
  PeakLimiter(int channels, int rate, float ceiling);

  /// Limits interleaved samples in place.
  void Process(std::span<float> samples);
  /// In frames.
  std::size_t Delay() const { return _lookAhead; }

 private:
  int _channels;
  float _ceiling;
  std::size_t _lookAhead;
  float _recovery;
  /// The frames that are waiting to go out, as a ring.
  std::vector<float> _waiting;
  /// The gain that each of the last frames needs, one more than the look-ahead, as a ring.
  std::vector<float> _needed;
  /// The gains about to be averaged into the one applied, as a ring.
  std::vector<float> _ramp;
  double _rampSum;
  float _held = 1;
  std::size_t _frame = 0;
};

}
