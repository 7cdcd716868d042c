#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "platform/core/color.h"
#include "platform/ui/sprite.h"

inline namespace Platform {

/// Two colours that blend from top to bottom, or from the middle outwards.
struct Gradient {
  Color From;
  Color To;
};

/// The name of an icon's shape. It can only be written as a literal with the suffix below, which is what the build
/// looks for to know which shapes to ship.
class IconShape {
 public:
  constexpr std::string_view Name() const { return _name; }

 private:
  friend constexpr IconShape operator""_shape(const char* name, std::size_t length);
  constexpr explicit IconShape(std::string_view name) : _name(name) {}

  std::string_view _name;
};

constexpr IconShape operator""_shape(const char* name, std::size_t length) { return IconShape({name, length}); }

/// A rounded box that keeps its corners and edges at any size. Measures are in canvas units.
struct BoxArt {
  /// A radius that makes a pill or a disc of any box.
  static constexpr float Round = 10000;

  Gradient Fill;
  float Radius = 0;
  float Outline = 0;
  Color OutlineColor = {0, 0, 0, 1};
  float TopEdge = 0;
  float Lip = 0;
  float Shadow = 0;
  float InnerShadow = 0;
  bool IsRadial = false;
};

/// A shape filled with a gradient and outlined. It is drawn in the largest square that fits its rectangle.
struct IconArt {
  IconShape Shape;
  Gradient Fill;
  Color OutlineColor = {0, 0, 0, 1};
  /// As a part of the icon's size.
  float Outline = 0;
};

/// A soft light, with or without rays.
struct GlowArt {
  Color Light;
  int Rays = 0;
};

/// A colour that creeps in from the edges.
struct VignetteArt {
  Color Edge;
};

/// The description of a picture. It holds no pixels: the painter makes those at the size they are needed.
struct SpriteArt {
  std::variant<BoxArt, IconArt, GlowArt, VignetteArt> Art;
  /// A picture drawn over this one, and the part of the rectangle's size that it takes.
  Sprite Overlay = nullptr;
  float OverlayScale = 1;
};

template <class Art>
Sprite MakeSprite(const Art& art) {
  return std::make_shared<const SpriteArt>(SpriteArt{art});
}

}
