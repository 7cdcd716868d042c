/*
 * Delays the samples and multiplies them by a smoothed gain. For each frame, Process works out the
 * gain its peak needs, takes the lowest in the window, lets it recover slowly, averages it over
 * the ramp and applies the result to the frame leaving the ring. The rings and the gain carry over
 * between calls, so one limiter serves one continuous stream.
 */
#include "platform/device/peak_limiter.h"

#include <algorithm>
#include <cmath>

inline namespace Platform {
namespace {

constexpr float LookAheadSeconds = 0.002f;
constexpr float RecoverySeconds = 0.15f;

}

// At 44100 frames a second the look-ahead is 88 frames and `_needed` holds 89. The rate must give
// at least one frame, because ring positions are remainders by these sizes.
PeakLimiter::PeakLimiter(int channels, int rate, float ceiling)
    : _channels(channels),
      _ceiling(ceiling),
      _lookAhead(static_cast<std::size_t>(std::lround(LookAheadSeconds * static_cast<float>(rate)))),
      _recovery(1 - std::exp(-1 / (RecoverySeconds * static_cast<float>(rate)))),
      _waiting(_lookAhead * static_cast<std::size_t>(channels)),
      _needed(_lookAhead + 1, 1.0f),
      _ramp(_lookAhead, 1.0f),
      _rampSum(static_cast<double>(_lookAhead)) {}

void PeakLimiter::Process(std::span<float> samples) {
  const auto channels = static_cast<std::size_t>(_channels);
  for (std::size_t first = 0; first + channels <= samples.size(); first += channels) {
    const std::span<float> frame = samples.subspan(first, channels);
    float peak = 0;
    for (const float sample : frame) peak = std::max(peak, std::abs(sample));
    // With a ceiling of 0.89, a peak of 1.78 needs a gain of 0.5.
    _needed[_frame % _needed.size()] = peak > _ceiling ? _ceiling / peak : 1;

    // Every frame of the ramp that ends on a peak has seen that peak among those it needs, so the average that
    // reaches the peak is no higher than the peak allows.
    const float lowest = *std::min_element(_needed.begin(), _needed.end());
    // Drops at once but rises by a small share of the gap, approaching `lowest` from below.
    _held = lowest < _held ? lowest : _held + (lowest - _held) * _recovery;
    float& oldest = _ramp[_frame % _ramp.size()];
    _rampSum += _held - oldest;
    oldest = _held;
    const auto gain = static_cast<float>(_rampSum / static_cast<double>(_ramp.size()));

    const std::span<float> waiting = std::span(_waiting).subspan((_frame % _lookAhead) * channels, channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
      // The slot still holds the frame from `_lookAhead` frames ago, so it is read before being
      // overwritten.
      const float outgoing = waiting[channel] * gain;
      waiting[channel] = frame[channel];
      frame[channel] = outgoing;
    }
    ++_frame;
  }
}

}
