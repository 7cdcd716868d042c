/*
 * Produces a repeatable number sequence from a seed. The constructor fills a table of 55 values
 * and mixes it four times; afterwards each `Next` replaces one value by its difference from
 * another and returns it. `Index` and `Range` scale such draws, so each call moves the sequence on
 * for all later ones.
 */
#include "progression/item/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace Common::Item::inline Controllers {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedOffset = 161803398;
constexpr int StateSize = 55;
constexpr int SeedingStride = 21;
constexpr int MixingLag = 30;
constexpr int MixingRounds = 4;

/// Most large seeds overflow here. The wrapped result is the one that saved items were made with.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t LiftNegative(std::int32_t value) { return value < 0 ? value + Modulus : value; }

}

SeededRandom::SeededRandom(std::int32_t seed) {
  // The lowest int has no positive counterpart, so `std::abs` cannot take it.
  const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
  std::int32_t previous = SeedOffset - magnitude;
  std::int32_t current = 1;
  _state[StateSize] = previous;
  for (int i = 1; i < StateSize; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each of the elements 1 to
    // 54 once.
    std::int32_t& element = _state[SeedingStride * i % StateSize];
    element = current;
    current = LiftNegative(WrappingDifference(previous, current));
    previous = element;
  }

  for (int round = 0; round < MixingRounds; ++round) {
    for (int i = 1; i <= StateSize; ++i) {
      // The partner's index wraps within 1 to 55: i = 1 uses 32, i = 24 uses 55 and i = 25 uses 1.
      _state[i] = LiftNegative(WrappingDifference(_state[i], _state[1 + (i + MixingLag) % StateSize]));
    }
  }
}

int SeededRandom::Index(int count) { return static_cast<int>(Sample() * count); }

int SeededRandom::Range(int min, int max) {
  const std::int64_t width = std::int64_t{max} - min;
  if (width <= Modulus) return Index(static_cast<int>(width)) + min;

  // One draw has too few values for such a range, so a second one gives it a sign.
  const double magnitude = Next();
  const double signedDraw = Next() % 2 == 0 ? -magnitude : magnitude;
  // Shifts the signed draw to start at 0 and divides by one more than its largest value, which
  // keeps the sample below 1.
  const double sample = (signedDraw + (Modulus - 1.0)) / (2.0 * Modulus - 1.0);
  return static_cast<int>(static_cast<std::int64_t>(sample * static_cast<double>(width)) + min);
}

std::int32_t SeededRandom::Next() {
  // Both positions run from 1 to 55 and wrap, so the first call uses elements 1 and 22.
  _next = _next % StateSize + 1;
  _lagged = _lagged % StateSize + 1;
  const std::int32_t difference = WrappingDifference(_state[_next], _state[_lagged]);
  // A draw equal to the modulus would make `Sample` reach 1 and `Index` return `count` itself.
  _state[_next] = LiftNegative(difference == Modulus ? Modulus - 1 : difference);
  return _state[_next];
}

double SeededRandom::Sample() { return Next() * (1.0 / Modulus); }

}
