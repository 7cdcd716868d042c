#pragma once

#include <array>
#include <cstdint>

namespace Common::Item::inline Controllers {

/// Knuth's subtractive generator, from which items are drawn. Saves hold only an item's seed, so every number that
/// this class gives is part of the save format.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  /// An index below `count`.
  int Index(int count);
  /// A value from `min` up to but without `max`; `min` when they are equal.
  int Range(int min, int max);

 private:
  std::int32_t Next();
  double Sample();

  /// Element 0 is not used.
  std::array<std::int32_t, 56> _state{};
  int _next = 0;
  int _lagged = 21;
};

}
