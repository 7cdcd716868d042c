#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/sprite_art.h"

inline namespace Platform {

/// How much of each pixel a shape covers, rows from the top.
struct Coverage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Values;

  /// The same shape with an empty border.
  Coverage Padded(int border) const;
  /// The shape grown by a distance in pixels, within the same bounds.
  Coverage Dilated(float distance) const;
};

/// One pixel of a picture whose colours are chosen when it is drawn: how much of it is the fill colour, white and the
/// outline colour, and how opaque it is. Whatever is opaque and none of the three is black.
struct MaskPixel {
  std::uint8_t Fill = 0;
  std::uint8_t White = 0;
  std::uint8_t Outline = 0;
  std::uint8_t Alpha = 0;
};

/// A picture of MaskPixel, rows from the top.
struct Mask {
  int Width = 0;
  int Height = 0;
  std::vector<MaskPixel> Pixels;
};

/// A shape in the fill colour, around it an outline that many pixels wide.
Mask OutlinedMask(const Coverage& shape, float outline);

/// The measures of a box in whole pixels. Its mask is a nine-slice: two borders and one stretched pair of pixels.
struct BoxMetrics {
  int Radius = 0;
  int Outline = 0;
  int TopEdge = 0;
  int Lip = 0;
  int Shadow = 0;
  int InnerShadow = 0;

  /// How far the shadow reaches beyond the box.
  int Margin() const { return 1 + Shadow * 3 / 2; }
  /// The part of the box, from each side, that must not be stretched.
  int Corner() const;
};

Mask BoxMask(const BoxMetrics& box);
/// A round light that fades to nothing at its edge, with this many rays or none.
Mask GlowMask(int rays);
/// Clear in the middle, filled towards the edges.
Mask VignetteMask();

}
