/*
 * Builds colours from hex codes, tints them by multiplying part by part, and blends them. Nothing
 * is clamped, so keeping the parts within range is up to the caller.
 */
#pragma once

#include <cstdint>

inline namespace Platform {

/// A colour with straight alpha, each part from 0 to 1. White unless told otherwise.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  // The shift binds before the mask: for 0xFF8000, `part(8)` takes 0x80, which is 128, and gives
  // about 0.502.
  const auto part = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {part(16), part(8), part(0), alpha};
}

// A `t` of 0 gives `from` and 1 gives `to`, up to rounding; values outside that range extrapolate.
constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

}
