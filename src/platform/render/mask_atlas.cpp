/*
 * Keeps finished masks in one texture, packed from left to right on shelves stacked from the top.
 * A request goes through Find, which returns the known region or makes the mask and has Store
 * upload it. Store gets its place from ShelfFor, which may enlarge the texture or empty it; both
 * run the owner's callback first, so that quads already queued are drawn from the old contents.
 * Regions are in texels and outlast growth, but not a fresh start.
 */
#include "platform/render/mask_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

inline namespace Platform {
namespace {

constexpr int ShelfHeightStep = 16;

// Widths go into keys in quarter pixels, so 2.05 and 2.1 both become 8 and share the mask that was
// made first.
int QuarterPixels(float pixels) { return static_cast<int>(std::lround(pixels * 4)); }

// Leaves the new texture bound, which Grow relies on for its copy.
GLuint MakeTexture(int size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    // The default minifying filter wants mipmaps, and without them the texture could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  return texture;
}

}

MaskAtlas::MaskAtlas(const GameFiles& files, Action beforeReuse)
    : _shapes(files), _beforeReuse(std::move(beforeReuse)) {}

void MaskAtlas::Bind() {
  // Made at the first use, which `Renderer::Prepare` has while the game starts up: a software driver clears it then.
  if (!_texture) _texture = MakeTexture(_size);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
}

template <class Maker>
MaskAtlas::Region MaskAtlas::Find(const Key& key, Maker make) {
  const auto found = _regions.find(key);
  if (found != _regions.end()) return found->second;
  // Making the mask may clear _regions, so the entry is added only afterwards.
  const Region made = make();
  _regions.emplace(key, made);
  return made;
}

MaskAtlas::Region MaskAtlas::Box(const BoxMetrics& box) {
  return Find({EKind::Box, {box.Radius, box.Outline, box.TopEdge, box.Lip, box.Shadow, box.InnerShadow}, {}},
              [&] { return Store(BoxMask(box)); });
}

MaskAtlas::Region MaskAtlas::Glow(int rays) {
  return Find({EKind::Glow, {rays}, {}}, [&] { return Store(GlowMask(rays)); });
}

MaskAtlas::Region MaskAtlas::Vignette() {
  return Find({EKind::Vignette, {}, {}}, [&] { return Store(VignetteMask()); });
}

MaskAtlas::Region MaskAtlas::Icon(IconShape shape, int size, float outline) {
  // The key holds a view of the name, not a copy, so that text must live as long as the entry.
  return Find({EKind::Icon, {size, QuarterPixels(outline)}, shape.Name()}, [&] {
    // The shapes keep a little clear of their squares' edges, which leaves room for half of the outline.
    const int inset = static_cast<int>(std::ceil(outline / 2));
    // An outline of 5 at size 100 gives an inset of 3: a shape of 94 padded by 4 on each side, 102
    // in all.
    return Store(OutlinedMask(_shapes.DrawIcon(shape.Name(), size - 2 * inset).Padded(inset + 1), outline));
  });
}

MaskAtlas::Region MaskAtlas::Letter(char32_t character, int pixelsPerEm, float growth) {
  return Find({EKind::Letter, {static_cast<int>(character), pixelsPerEm, QuarterPixels(growth)}, {}}, [&] {
    const ShapeSource::Letter letter = _shapes.DrawLetter(character, pixelsPerEm);
    // A growth of 2.4 needs 3 texels, and one more stays empty. The bearing moves out by the same
    // border, so the letter stays put.
    const int border = static_cast<int>(std::ceil(growth)) + 1;
    const Coverage shape = letter.Shape.Padded(border);
    return Store(OutlinedMask(growth > 0 ? shape.Dilated(growth) : shape, 0),
                 {letter.Left - border, letter.Top + border});
  });
}

MaskAtlas::Region MaskAtlas::Store(const Mask& mask, Vector2 bearing) {
  Shelf& shelf = ShelfFor(mask.Width, mask.Height);
  const int left = shelf.Used;
  shelf.Used += mask.Width;
  // Comes after ShelfFor, which may have replaced the texture.
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf.Top, mask.Width, mask.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                  mask.Pixels.data());
  return {{left, shelf.Top}, {mask.Width, mask.Height}, bearing};
}

MaskAtlas::Shelf& MaskAtlas::ShelfFor(int width, int height) {
  height = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
  for (Shelf& shelf : _shelves) {
    // Heights are rounded up to steps of 16, so 33 becomes 48 and may use shelves up to 72 high;
    // taller ones would waste too much.
    if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Used + width <= _size) return shelf;
  }
  int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  if (top + height > _size && _size < FullSize) {
    Grow();
    // Growth reaches the full size at once, so this calls itself no more than once. Old shelves
    // have become longer and may now have room.
    return ShelfFor(width, height);
  }
  if (top + height > _size) {
    _beforeReuse();
    _shelves.clear();
    _regions.clear();
    top = 0;
  }
  return _shelves.emplace_back(Shelf{top, height, 0});
}

void MaskAtlas::Grow() {
  // What is waiting to be drawn points into the smaller texture.
  _beforeReuse();
  const int grown = std::min(2 * _size, FullSize);
  const GLuint smaller = std::exchange(_texture, MakeTexture(grown));
  GLint readFrom = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFrom);
  GLuint copy = 0;
  glGenFramebuffers(1, &copy);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smaller, 0);
  // Copies the old square to the same texels of the new texture, so regions stay valid.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _size, _size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFrom));
  glDeleteFramebuffers(1, &copy);
  glDeleteTextures(1, &smaller);
  _size = grown;
}

}
