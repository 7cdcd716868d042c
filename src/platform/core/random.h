#pragma once

#include <cstdint>
#include <vector>

inline namespace Platform {

/// A small seedable generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 up to but without 1.
  float Value();

  /// One of the options, each as likely as the next. There must be one.
  template <class T>
  const T& Pick(const std::vector<T>& options) {
    return options.at(Range(0, static_cast<int>(options.size())));
  }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

}
