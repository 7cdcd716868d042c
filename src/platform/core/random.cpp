/*
 * Advances one 64-bit state by a fixed step per draw and mixes it, so the seed and the order of
 * calls fix every number.
 */
#include "platform/core/random.h"

inline namespace Platform {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the difference can exceed an int.
  const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

// Keeps 24 bits, as many as a float holds exactly, so rounding cannot reach 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

std::uint64_t Random::Next() {
  // SplitMix64.
  std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}
