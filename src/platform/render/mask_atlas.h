#pragma once

#include <array>
#include <map>
#include <string_view>
#include <tuple>

#include "platform/core/interface.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shape_source.h"

inline namespace Platform {

/// The one texture that the whole interface is drawn from. Masks are made when first asked for, at the size in pixels
/// they will have. It starts at a quarter of its full size, which a software driver makes much sooner for the first
/// frame, and grows once, keeping what it holds. When it is full it starts afresh, which also rids it of the sizes of
/// an earlier window.
class MaskAtlas {
 public:
  static constexpr int FirstSize = 1024;
  static constexpr int FullSize = 2048;

  /// Where a mask lies, in texels from the upper left. For a letter, `Bearing` leads from the pen to that corner.
  struct Region {
    Vector2 Corner{0, 0};
    Vector2 Size{0, 0};
    Vector2 Bearing{0, 0};
  };

  /// `beforeReuse` must draw whatever still refers to the regions handed out so far.
  MaskAtlas(const GameFiles& files, Action beforeReuse);
  MaskAtlas(const MaskAtlas&) = delete;
  ~MaskAtlas() { glDeleteTextures(1, &_texture); }

  void Bind();
  /// In texels, on each side.
  int Size() const { return _size; }

  Region Box(const BoxMetrics& box);
  Region Glow(int rays);
  Region Vignette();
  /// The mask is a square of `size` pixels with an empty border of one more.
  Region Icon(IconShape shape, int size, float outline);
  /// The letter grown by `growth` pixels.
  Region Letter(char32_t character, int pixelsPerEm, float growth);

 private:
  enum class EKind { Box, Glow, Vignette, Icon, Letter };
  using Key = std::tuple<EKind, std::array<int, 6>, std::string_view>;

  /// A row of masks of about one height.
  struct Shelf {
    int Top;
    int Height;
    int Used;
  };

  template <class Maker>
  Region Find(const Key& key, Maker make);
  Region Store(const Mask& mask, Vector2 bearing = {0, 0});
  Shelf& ShelfFor(int width, int height);
  void Grow();

  ShapeSource _shapes;
  Action _beforeReuse;
  GLuint _texture = 0;
  int _size = FirstSize;
  std::vector<Shelf> _shelves;
  std::map<Key, Region> _regions;
};

}
