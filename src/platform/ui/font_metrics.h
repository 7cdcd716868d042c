#pragma once

inline namespace Platform {

/// The measures of the interface font, in ems. They are written down here so that texts wrap, and links are found, in
/// the same places with and without a renderer.
namespace FontMetrics {

inline constexpr float CapHeight = 0.72f;
inline constexpr float LineHeight = 1.22f;
/// Added to the font's narrow space, most of which the letters' outlines would fill.
inline constexpr float WordSpacing = 0.07f;

/// How far the pen moves after this character.
float Advance(char32_t character);

}

}
