#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline namespace Platform {

/// The nearest 32-bit number: amounts stop at the ends of their range and never wrap.
inline int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Drops the fraction. Unlike a cast it is defined for every value.
inline int TruncateToInt(double value) {
  constexpr double Beyond = 1e10;
  return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -Beyond, Beyond)));
}

/// The nearest whole number, ties going to the even one.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Stays between `from` and `to`, whatever `t` is.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// How full a bar is, from 0 to 1. One whose maximum is 0 is empty.
inline float Fraction(float value, float maximum) { return maximum > 0 ? Clamp01(value / maximum) : 0; }

}
