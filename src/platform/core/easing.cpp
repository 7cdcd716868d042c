/*
 * Bends progress by fixed formulas, and evaluates keyed curves as cubics whose slopes SlopeAt
 * derives from the neighbouring keys.
 */
#include "platform/core/easing.h"

#include <cmath>
#include <numbers>

inline namespace Platform {

float Ease(EEase ease, float t) {
  constexpr float Overshoot = 1.70158f;
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float left = 1 - t;
  switch (ease) {
    case EEase::Linear: break;
    case EEase::InQuad: return t * t;
    case EEase::OutQuad: return 1 - left * left;
    case EEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case EEase::OutCubic: return 1 - left * left * left;
    case EEase::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case EEase::InBack: return t * t * (t - Overshoot * left);
    case EEase::OutBack: return 1 - left * left * (left - Overshoot * t);
  }
  return t;
}

float AnimationCurve::Evaluate(float time) const {
  // There must be at least one key. Past these two returns, `time` lies strictly between two keys,
  // so the search below ends in range.
  if (time <= _keys.front().Time) return _keys.front().Value;
  if (time >= _keys.back().Time) return _keys.back().Value;
  std::size_t next = 1;
  while (_keys[next].Time < time) ++next;
  const Key& from = _keys[next - 1];
  const Key& to = _keys[next];
  const float span = to.Time - from.Time;
  const float t = (time - from.Time) / span;
  const float left = 1 - t;
  // Slopes are per unit of time, so `span` converts them to the 0 to 1 progress.
  return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
         span * t * left * (SlopeAt(next - 1) * left - SlopeAt(next) * t);
}

float AnimationCurve::SlopeAt(std::size_t key) const {
  const auto chord = [this](std::size_t from) {
    return (_keys[from + 1].Value - _keys[from].Value) / (_keys[from + 1].Time - _keys[from].Time);
  };
  const float before = chord(key == 0 ? 0 : key - 1);
  const float after = chord(key + 1 == _keys.size() ? key - 1 : key);
  // The harmonic mean leans to the flatter side: 1 and 3 give 1.5. At a peak or dip the signs
  // differ, and a slope of 0 prevents overshoot.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}
