#include "platform/render/coverage.h"

#include <algorithm>
#include <cmath>

inline namespace Platform {
namespace {

constexpr float TopEdgeWhite = 0.42f;
constexpr float LipBrightness = 0.7f;
constexpr float ShadowOpacity = 0.42f;
constexpr float InnerShadowOpacity = 0.4f;

float Saturated(float value) { return std::clamp(value, 0.f, 1.f); }
float Smoothed(float value) { return Saturated(value) * Saturated(value) * (3 - 2 * Saturated(value)); }
std::uint8_t ByteOf(float value) { return static_cast<std::uint8_t>(Saturated(value) * 255 + 0.5f); }

/// The signed distance to a rounded square around the origin.
float RoundedSquareDistance(float x, float y, float halfSize, float radius) {
  const float dx = std::abs(x) - halfSize + radius;
  const float dy = std::abs(y) - halfSize + radius;
  // Off the corner's arc one of the two is 0, and the length is the other one exactly, without the slow call.
  const float outside = dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max({dx, dy, 0.f});
  return outside + std::min(std::max(dx, dy), 0.f) - radius;
}

/// Which half of a square mask is the mirror image of the other, so that it need not be worked out.
enum class EMirror { LeftRight, TopBottom };

/// A square mask from a function of the pixel's centre, measured from the middle with y downwards. The centres of two
/// mirrored pixels are exact opposites, so a shader that is even in that direction gives the same mask either way.
template <class Shader>
Mask SquareMask(int size, EMirror mirror, Shader shade) {
  Mask mask{size, size, std::vector<MaskPixel>(static_cast<std::size_t>(size) * size)};
  const int half = (size + 1) / 2;
  const auto at = [&](int x, int y) -> MaskPixel& { return mask.Pixels[static_cast<std::size_t>(y) * size + x]; };
  for (int y = 0; y < (mirror == EMirror::TopBottom ? half : size); ++y) {
    for (int x = 0; x < (mirror == EMirror::LeftRight ? half : size); ++x) {
      const MaskPixel pixel = shade(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f);
      at(x, y) = pixel;
      (mirror == EMirror::LeftRight ? at(size - 1 - x, y) : at(x, size - 1 - y)) = pixel;
    }
  }
  return mask;
}

MaskPixel PlainPixel(float opacity) { return {ByteOf(opacity), 0, 0, ByteOf(opacity)}; }

}

Coverage Coverage::Padded(int border) const {
  Coverage padded{Width + 2 * border, Height + 2 * border, {}};
  padded.Values.resize(padded.Width * padded.Height);
  for (int y = 0; y < Height; ++y) {
    std::copy_n(Values.begin() + y * Width, Width, padded.Values.begin() + (y + border) * padded.Width + border);
  }
  return padded;
}

Coverage Coverage::Dilated(float distance) const {
  const int reach = static_cast<int>(std::ceil(distance));
  const int span = 2 * reach + 1;
  std::vector<int> brush;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) brush.push_back(static_cast<int>((distance - std::hypot(dx, dy)) * 255));
  }
  const auto isSolid = [this](int x, int y) {
    return x >= 0 && y >= 0 && x < Width && y < Height && Values[y * Width + x] == 255;
  };

  // Only the pixels along the edge can add anything, so only they are stamped with the brush.
  Coverage grown = *this;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int value = Values[y * Width + x];
      if (value < 24 || (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1))) continue;
      for (int toY = std::max(y - reach, 0); toY <= std::min(y + reach, Height - 1); ++toY) {
        const int* strength = brush.data() + (toY - y + reach) * span + reach;
        std::uint8_t* row = grown.Values.data() + toY * Width;
        for (int toX = std::max(x - reach, 0); toX <= std::min(x + reach, Width - 1); ++toX) {
          row[toX] = static_cast<std::uint8_t>(std::clamp(strength[toX - x] + value, int{row[toX]}, 255));
        }
      }
    }
  }
  return grown;
}

Mask OutlinedMask(const Coverage& shape, float outline) {
  const Coverage whole = outline > 0 ? shape.Dilated(outline) : shape;
  Mask mask{shape.Width, shape.Height, std::vector<MaskPixel>(shape.Values.size())};
  for (size_t i = 0; i < shape.Values.size(); ++i) {
    const std::uint8_t fill = shape.Values[i];
    mask.Pixels[i] = {fill, 0, static_cast<std::uint8_t>(whole.Values[i] - fill), whole.Values[i]};
  }
  return mask;
}

int BoxMetrics::Corner() const {
  return std::max(Radius, Outline) + std::max({TopEdge, Lip, InnerShadow, Shadow / 2}) + 1;
}

Mask BoxMask(const BoxMetrics& box) {
  const float half = box.Corner() + 1.f;
  const float innerRadius = std::max(box.Radius - box.Outline, 0);
  return SquareMask(2 * (box.Margin() + box.Corner() + 1), EMirror::LeftRight, [&](float x, float y) {
    const auto innerDistance = [&](float drop) {
      return RoundedSquareDistance(x, y - drop, half - box.Outline, innerRadius);
    };
    const float whole = Saturated(0.5f - RoundedSquareDistance(x, y, half, box.Radius));
    const float inner = Saturated(0.5f - innerDistance(0));
    const float topEdge = std::max(inner - Saturated(0.5f - innerDistance(box.TopEdge)), 0.f);
    const float lip = std::max(inner - Saturated(0.5f - innerDistance(-box.Lip)), 0.f);
    float fill = inner - topEdge * TopEdgeWhite - lip * (1 - LipBrightness);
    if (box.InnerShadow > 0) {
      fill *= 1 - InnerShadowOpacity * Smoothed(innerDistance(box.InnerShadow / 2.f) / box.InnerShadow + 0.5f);
    }
    float shadow = 0;
    if (box.Shadow > 0) {
      const float distance = RoundedSquareDistance(x, y - box.Shadow / 2.f, half, box.Radius);
      shadow = ShadowOpacity * Smoothed(0.5f - distance / (2 * box.Shadow));
    }
    return MaskPixel{ByteOf(fill), ByteOf(topEdge * TopEdgeWhite), ByteOf(whole - inner),
                     ByteOf(whole + shadow * (1 - whole))};
  });
}

Mask GlowMask(int rays) {
  const int size = rays > 0 ? 256 : 128;
  // Not left to right: the angle of a ray is not exactly mirrored that way.
  return SquareMask(size, EMirror::TopBottom, [=](float x, float y) {
    const float falloff = Smoothed(1 - std::hypot(x, y) / (size / 2.f - 1));
    if (rays == 0) return PlainPixel(falloff * std::sqrt(falloff));
    const float ray = Smoothed(0.5f + 2 * std::cos(std::atan2(y, x) * rays));
    return PlainPixel(falloff * std::max(ray, falloff * falloff));
  });
}

Mask VignetteMask() {
  constexpr int Size = 96;
  constexpr float Half = Size / 2.f;
  return SquareMask(Size, EMirror::LeftRight, [](float x, float y) {
    return PlainPixel(Smoothed(1 + RoundedSquareDistance(x, y, Half, Half * 0.4f) / (Half * 0.42f)));
  });
}

}
