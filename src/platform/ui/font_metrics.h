#pragma once

inline namespace Platform {

/// The measures of the interface font, in ems. They are written down here so that texts wrap, and links are found, in
/// the same places with and without a renderer.
namespace FontMetrics {

inline constexpr float CapHeight = 0.72f;
inline constexpr float LineHeight = 1.22f;

/// How far the pen moves after this character.
float Advance(char32_t character);

}

}
