#pragma once

#include "platform/render/mask_atlas.h"
#include "platform/render/quad_batch.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_layers.h"

inline namespace Platform {

class Image;
class Text;

/// Draws canvases over whatever is in the viewport. Boxes, icons and letters all come from one atlas of colourless
/// masks, so a run of canvases is a single draw call with a shader that a software rasteriser can afford.
class InterfacePainter {
 public:
  explicit InterfacePainter(const GameFiles& files);

  /// How far up from the foot of the screen, in pixels, a panel of these layers hides all that is behind it.
  static float CoveredHeight(std::span<const CanvasLayer> layers, const Screen& screen);

  /// Draws a clear quad, so that the driver has made its shaders for them.
  void Prepare();
  /// Returns the number of draw calls.
  int Paint(std::span<const CanvasLayer> layers, const Screen& screen);

 private:
  void PaintImage(const Image& image);
  void PaintSector(const Image& image);
  void PaintSprite(const SpriteArt& sprite, Rect rect);
  void PaintArt(const BoxArt& box, Rect rect);
  void PaintArt(const IconArt& icon, Rect rect);
  void PaintArt(const GlowArt& glow, Rect rect);
  void PaintArt(const VignetteArt& vignette, Rect rect);
  void PaintText(const Text& text);
  void PaintLetters(const Text& text, bool isOutline);

  /// `texels` is the part of the atlas, with y downwards.
  void AddQuad(Rect rect, Rect texels, const Gradient& fill, Color outline);
  QuadBatch::Vertex VertexAt(Vector2 point, Vector2 texel, Vector4 fill, Vector4 outline) const;
  /// A colour under the tint, alpha and state of the graphic being painted, premultiplied.
  Vector4 Shaded(Color color) const;
  /// Moves a point onto the nearest corner of a pixel, unless the rectangle is scaled or turned.
  Vector2 Snapped(Vector2 point) const;
  Rect Snapped(Rect rect) const;
  /// Pixels to a unit for the masks of the graphic being painted, in a few steps as it grows.
  float Resolution() const;
  QuadBatch::Cut LocalCut(Vector2 point, Vector2 normal) const;
  void Flush();

  MaskAtlas _atlas;
  QuadBatch _batch;
  const Screen* _screen = nullptr;
  const PlacedRect* _placed = nullptr;
  Color _tint;
  int _drawCalls = 0;
};

}
