/*
 * Turns canvas layers into quads textured from one mask atlas and counts the draw calls they take.
 * Paint walks the rectangles in order and leaves the current one and its tint in _placed and
 * _tint, which the painting and colour helpers read. Images go by fill and then by kind of art,
 * and texts go letter by letter; both look up a mask region first and then queue quads in _batch.
 * The atlas calls Flush back before it grows or starts afresh, so a lookup can draw what is queued
 * and needs _screen to be set. A region has to be turned into vertices before the next lookup.
 */
#include "platform/render/interface_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>
#include <optional>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

inline namespace Platform {
namespace {

// Darkens the colour of a sunk graphic but not its alpha, so it covers as much as before.
constexpr float SunkBrightness = 0.88f;
constexpr float GreyBrightness = 0.85f;
// Multiplied over the grey, whose red and green it lowers, so the result leans towards blue.
constexpr Color GreyCast = Rgb(0xe6ebff);

/// In pixels. Larger ones are stretched.
constexpr int LargestIcon = 640;
// In pixels per em. PaintLetters works out its units per texel after this limit, so a larger
// letter keeps its size and gets softer.
constexpr int LargestLetter = 256;
// Box corners rounder than this are cut down to it rather than stretched.
constexpr int LargestRadius = 320;
/// Letters smaller than this are drawn from masks of twice the size, as they do not stand on whole pixels.
constexpr float SmallLetter = 32;

/// A letter's outline, in canvas units: this much, and a part of its size. It hangs a little low, like a shadow.
constexpr float ThinnestOutline = 2.2f;
// A letter of size 40 gets an outline of 2.2 + 40 * 0.05 = 4.2 units.
constexpr float OutlinePerSize = 0.05f;
// A share of the outline's width: one of 4.2 units hangs 1.26 lower.
constexpr float OutlineDrop = 0.3f;

// A measure above zero keeps at least one pixel, so a thin outline does not vanish on a small
// screen: 0.3 gives 1, 2.5 gives 3, and 0 or less gives 0.
int WholePixels(float pixels) { return pixels > 0 ? std::max(static_cast<int>(std::lround(pixels)), 1) : 0; }

Rect RectAround(Vector2 center, Vector2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

// The inset comes off each of the four sides. Half a texel puts the quad's edge on the centres of
// the outermost texels, so linear filtering does not reach the neighbouring mask.
Rect TexelsOf(const MaskAtlas::Region& region, float inset = 0) {
  return RectAround(region.Corner + region.Size / 2.f, region.Size - 2 * inset);
}

/// A line across a nine-slice: where it lies, and how many texels from the mask's edge.
struct SliceLine {
  float Position;
  // Rows count from the mask's lower edge; PaintArt turns them over for the atlas, whose y runs
  // downwards.
  float Texel;
};

/// A box too small for two whole corners drops their inner parts. The middle comes in `steps`, for a round gradient.
std::vector<SliceLine> SliceLines(float start, float length, const BoxMetrics& box, float scale, int steps) {
  // Positions are in canvas units and texels are pixels, hence the divisions by scale. With margin
  // 3, corner 10, scale 2 and length 100, the lines lie at -1.25, 5, 95 and 101.25 from the start,
  // on texels 0.5, 13, 15 and 27.5 of 28.
  const float margin = box.Margin();
  // With length 6 at scale 2 only 6 of the 10 corner texels fit, so both inner lines meet at 3
  // units, on texels 9 and 19, and what lies between them is not shown.
  const float corner = std::min<float>(box.Corner(), length * scale / 2);
  const float whole = 2 * (margin + box.Corner() + 1);
  const float middle = length - 2 * corner / scale;
  std::vector<SliceLine> lines{{start - (margin - 0.5f) / scale, 0.5f}};
  // Needs at least one step, as the next line divides by their number. One step gives the four
  // lines of a plain nine-slice.
  for (int step = 0; step <= steps; ++step) {
    const float part = static_cast<float>(step) / steps;
    lines.push_back({start + corner / scale + middle * part, margin + corner + (whole - 2 * (margin + corner)) * part});
  }
  lines.push_back({start + length + (margin - 0.5f) / scale, whole - 0.5f});
  return lines;
}

/// How far along its gradient a box is at a point given in fractions of it.
float GradientAt(const BoxArt& box, Vector2 point) {
  // 0 at the top and 1 at the foot, as y runs upwards here. The clamp serves grid points in the
  // margin, which lie outside the box.
  if (!box.IsRadial) return std::clamp(1 - point.y, 0.f, 1.f);
  const Vector2 lightest(0.5f, 0.56f);
  constexpr float Reach = 0.66f;
  // The distance is eased at both ends: 0.33 away gives t = 0.5 and a result of 0.5, and from 0.66
  // on it stays 1.
  const float t = std::min(glm::length(point - lightest) / Reach, 1.f);
  return t * t * (3 - 2 * t);
}

/// The part of the screen between the rounded corners of an upright box that nothing shows through.
std::optional<Rect> SolidPart(const PlacedRect& placed) {
  const auto* image = dynamic_cast<const Image*>(placed.Transform->Attached.Graphic);
  // A partly filled image is left out even if the filled part is opaque.
  if (!image || !image->Enabled() || !image->Sprite() || image->FillAmount() < 1) return std::nullopt;
  const auto* box = std::get_if<BoxArt>(&image->Sprite()->Art);
  // A turned box has no upright solid part, and one whose rounded ends meet has no straight band
  // between them.
  if (!box || placed.ToScreen.X.y != 0 || 2 * box->Radius >= placed.Local.Height) return std::nullopt;
  // One alpha below 1 is enough to let the background through. The outline's counts even when its
  // width is zero.
  const float alpha = std::min({placed.Alpha, image->Color().A, box->Fill.From.A, box->Fill.To.A, box->OutlineColor.A});
  if (alpha < 1) return std::nullopt;
  // The full width is kept and a radius is taken off the top and the foot, so the corners lie
  // outside this band.
  const Rect straight = RectAround(placed.Local.Center(), placed.Local.Size() - Vector2(0, 2 * box->Radius));
  return Intersection(placed.ToScreen.Bounds(straight), placed.Clip);
}

}

// The callback holds this painter's address. The atlas cannot be copied, which keeps the painter
// from being copied or moved away from it.
InterfacePainter::InterfacePainter(const GameFiles& files) : _atlas(files, [this] { Flush(); }) {}

// Flushes the batch directly, as Flush needs the _screen that Paint sets. Binding the atlas here
// also creates its texture.
void InterfacePainter::Prepare() {
  constexpr float Side = 4;
  const Vector4 clear(0);
  _batch.SetClip({0, 0, Side, Side});
  _batch.Add({QuadBatch::Vertex{{0, 0}, {0, 0}, clear, clear},
              {{Side, 0}, {0, 0}, clear, clear},
              {{Side, Side}, {0, 0}, clear, clear},
              {{0, Side}, {0, 0}, clear, clear}});
  _atlas.Bind();
  _batch.Flush({Screen::CanvasWidth, Screen::CanvasWidth});
}

// Takes the highest single panel and does not add panels up, so two halves side by side count for
// nothing. A rounded box must reach below the screen by its radius, since its solid band begins
// that far up.
float InterfacePainter::CoveredHeight(std::span<const CanvasLayer> layers, const Screen& screen) {
  // A box is snapped to whole pixels.
  constexpr float Slack = 0.4f;
  float height = 0;
  for (const CanvasLayer& layer : layers) {
    for (const PlacedRect& placed : layer.Rects) {
      const std::optional<Rect> solid = SolidPart(placed);
      // With a screen 1080 wide, a band from 0.2 up to 300 that is 1079.7 wide passes and gives
      // 300.
      if (solid && solid->Y < Slack && solid->Width > screen.Width() - Slack) height = std::max(height, solid->Max().y);
    }
  }
  return height;
}

int InterfacePainter::Paint(std::span<const CanvasLayer> layers, const Screen& screen) {
  _screen = &screen;
  _drawCalls = 0;
  for (const CanvasLayer& layer : layers) {
    for (const PlacedRect& placed : layer.Rects) {
      const Graphic* graphic = placed.Transform->Attached.Graphic;
      if (!graphic || !graphic->Enabled() || placed.Local.Width <= 0 || placed.Local.Height <= 0) continue;
      _placed = &placed;
      // The graphic's alpha is capped before the fade is applied: 1.5 faded by 0.5 gives 0.5, not
      // 0.75.
      _tint = graphic->Color().WithAlpha(std::min(graphic->Color().A, 1.f) * placed.Alpha);
      if (_tint.A <= 0) continue;
      // Set anew for each graphic, as a partly filled image leaves a clip with cuts of its own.
      _batch.SetClip(placed.Clip);
      if (const auto* image = dynamic_cast<const Image*>(graphic)) PaintImage(*image);
      if (const auto* text = dynamic_cast<const Text*>(graphic)) PaintText(*text);
    }
  }
  // Draws what is still queued. The count also holds the flushes that the atlas asked for on the
  // way.
  Flush();
  return _drawCalls;
}

void InterfacePainter::PaintImage(const Image& image) {
  const float amount = image.FillAmount();
  if (!image.Sprite() || amount == 0) return;
  const SpriteArt& sprite = *image.Sprite();
  Rect rect = _placed->Local;
  // A full image needs no cut, whatever its fill method.
  if (amount == 1) return PaintSprite(sprite, rect);

  QuadBatch::Cut cut;
  switch (image.FillMethod()) {
    case EFillMethod::Clockwise:
    case EFillMethod::Anticlockwise: return PaintSector(image);
    // A cut is a point on its line and a normal towards the side that stays. For a rectangle from
    // y 10, 40 high and filled by 0.25, the line is at 20 and the part below it is kept.
    case EFillMethod::FromBottom: cut = LocalCut({0, rect.Y + rect.Height * amount}, {0, -1}); break;
    case EFillMethod::FromTop: cut = LocalCut({0, rect.Y + rect.Height * (1 - amount)}, {0, 1}); break;
    case EFillMethod::FromLeft:
      cut = LocalCut({rect.X + rect.Width * amount, 0}, {-1, 0});
      // A bar keeps its rounded end for as long as there is room for it.
      if (std::holds_alternative<BoxArt>(sprite.Art)) {
        // A bar of 200 by 20 is drawn 100 wide at one half, with its round end at the cut. At 0.05
        // it is drawn 20 wide, the least that holds both ends, and the cut at 10 shows its left
        // half.
        rect.Width = std::max(rect.Width * amount, std::min(rect.Width, rect.Height));
      }
      break;
  }
  _batch.SetClip(_placed->Clip, {&cut, 1});
  PaintSprite(sprite, rect);
}

// Turns count from the top. `onwards` gives the direction in which the fill sweeps past a ray, so
// the first cut keeps what comes after `from` and the second what comes before `to`.
void InterfacePainter::PaintSector(const Image& image) {
  const Vector2 center = _placed->Local.Center();
  const float way = image.FillMethod() == EFillMethod::Clockwise ? 1 : -1;
  const auto onwards = [way](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return Vector2(way * std::cos(angle), -std::sin(angle));
  };
  // Two cuts enclose half a turn at most.
  for (float from = 0; from < image.FillAmount(); from += 0.5f) {
    // An amount of 0.75 clockwise takes two passes: 0 to 0.5 for the right half, then 0.5 to 0.75
    // for the lower left quarter.
    const float to = std::min(from + 0.5f, image.FillAmount());
    _batch.SetClip(_placed->Clip, std::array{LocalCut(center, onwards(from)), LocalCut(center, -onwards(to))});
    PaintSprite(*image.Sprite(), _placed->Local);
  }
}

void InterfacePainter::PaintSprite(const SpriteArt& sprite, Rect rect) {
  // The kind of art picks the overload at compile time, so a new kind in SpriteArt needs a
  // PaintArt of its own.
  std::visit([&](const auto& art) { PaintArt(art, rect); }, sprite.Art);
  if (sprite.Overlay) PaintSprite(*sprite.Overlay, RectAround(rect.Center(), rect.Size() * sprite.OverlayScale));
}

void InterfacePainter::PaintArt(const BoxArt& box, Rect rect) {
  rect = Snapped(rect);
  // Snapping can bring a thin box down to no size, and the gradient below divides by that size.
  if (rect.Width <= 0 || rect.Height <= 0) return;
  const float scale = _screen->PixelsPerUnit();
  // Half the shorter side in pixels is the most a corner can take. The small addition keeps a half
  // that comes out as 31.999 from being cut to 31.
  const int roundest = std::min(static_cast<int>(std::min(rect.Width, rect.Height) * scale / 2 + 0.01f), LargestRadius);
  // Length and colour are left out, so boxes that differ in these alone share one mask.
  const BoxMetrics metrics{std::min(WholePixels(box.Radius * scale), roundest),
                           WholePixels(box.Outline * scale),
                           WholePixels(box.TopEdge * scale),
                           WholePixels(box.Lip * scale),
                           WholePixels(box.Shadow * scale),
                           WholePixels(box.InnerShadow * scale)};
  const MaskAtlas::Region region = _atlas.Box(metrics);

  constexpr float UnitsPerStep = 80;
  const auto steps = [&](float length) {
    // The fill is blended in straight lines between grid points, so a round gradient needs more of
    // them. The count is even, which puts a line through the middle: a length of 200 gives 4
    // steps, one of 100 gives 2.
    return box.IsRadial ? 2 * static_cast<int>(length / UnitsPerStep / 2) + 2 : 1;
  };
  const std::vector<SliceLine> columns = SliceLines(rect.X, rect.Width, metrics, scale, steps(rect.Width));
  const std::vector<SliceLine> rows = SliceLines(rect.Y, rect.Height, metrics, scale, steps(rect.Height));
  const Vector4 from = Shaded(box.Fill.From), to = Shaded(box.Fill.To), outline = Shaded(box.OutlineColor);
  std::vector<QuadBatch::Vertex> grid;
  grid.reserve(rows.size() * columns.size());
  for (const SliceLine& row : rows) {
    for (const SliceLine& column : columns) {
      const Vector2 point(column.Position, row.Position);
      const Vector4 fill = from + (to - from) * GradientAt(box, (point - rect.Min()) / rect.Size());
      // Rows run from the foot upwards while the atlas runs downwards, so the row's texel is taken
      // from the region's height.
      grid.push_back(VertexAt(point, region.Corner + Vector2(column.Texel, region.Size.y - row.Texel), fill, outline));
    }
  }
  const size_t stride = columns.size();
  // Joins each point with its right and upper neighbours, leaving out the last row and the last
  // column: 4 by 4 points make 9 quads.
  for (size_t i = 0; i + stride < grid.size(); ++i) {
    if ((i + 1) % stride != 0) _batch.Add({grid[i], grid[i + 1], grid[i + stride + 1], grid[i + stride]});
  }
}

void InterfacePainter::PaintArt(const IconArt& icon, Rect rect) {
  constexpr int SmallestIcon = 4;
  const float side = std::min(rect.Width, rect.Height);
  const int pixels = std::clamp(WholePixels(side * Resolution()), SmallestIcon, LargestIcon);
  // A small icon needs a bolder outline to keep it, and a large one looks clumsy with it.
  constexpr float UsualSide = 120;
  // The factor is 1 at 120 units, about 0.78 at 240, and about 1.62 at 30, below which it grows no
  // further.
  const float outline = icon.Outline * pixels * std::pow(UsualSide / std::max(side, UsualSide / 4), 0.35f);
  const MaskAtlas::Region region = _atlas.Icon(icon.Shape, pixels, outline);
  // Rounded to whole screen pixels, so that an icon neither zoomed nor stretched shows one texel
  // to a pixel.
  const Vector2 size(std::round(side * _screen->PixelsPerUnit()) / _screen->PixelsPerUnit());
  const Vector2 corner = Snapped(rect.Center() - size / 2.f);
  // The inset of one leaves out the mask's empty border, so its `pixels` texels fill the quad
  // exactly.
  AddQuad({corner.x, corner.y, size.x, size.y}, TexelsOf(region, 1), icon.Fill, icon.OutlineColor);
}

void InterfacePainter::PaintArt(const GlowArt& glow, Rect rect) {
  // One mask is stretched over the whole rectangle, whatever its size. Both ends of the gradient
  // are the same colour, so the shape comes from the mask.
  AddQuad(rect, TexelsOf(_atlas.Glow(glow.Rays), 0.5f), {glow.Light, glow.Light}, glow.Light);
}

void InterfacePainter::PaintArt(const VignetteArt& vignette, Rect rect) {
  AddQuad(rect, TexelsOf(_atlas.Vignette(), 0.5f), {vignette.Edge, vignette.Edge}, vignette.Edge);
}

void InterfacePainter::PaintText(const Text& text) {
  // All outlines first, or each would bite into the letter before it.
  if (text.OutlineColor().A > 0) PaintLetters(text, true);
  PaintLetters(text, false);
}

void InterfacePainter::PaintLetters(const Text& text, bool isOutline) {
  const TextLayout& lines = text.Lines();
  const float size = lines.FontSize;
  const float shown = size * Resolution();
  // A size of 20 at one pixel to a unit is under SmallLetter, so it is drawn from a mask of 40
  // pixels at half a unit to a texel.
  const int pixels = std::clamp(WholePixels(shown < SmallLetter ? 2 * shown : shown), 1, LargestLetter);
  const float unitsPerTexel = size / pixels;
  const float growth = isOutline ? ThinnestOutline + size * OutlinePerSize : 0;

  // The text's colour is that of its untagged letters; only its alpha applies to the rest.
  _tint = Color{}.WithAlpha(_tint.A);
  for (const TextLayout::Glyph& glyph : lines.Glyphs) {
    // The text's own alpha is already in _tint, so its colour is made opaque here or the alpha
    // would count twice.
    const Color color = isOutline ? text.OutlineColor() : glyph.Letter.Tint.value_or(text.Color().WithAlpha(1));
    // The gradient to the foot colour is for untagged letters; outlines and tagged letters are of
    // one colour.
    const Color foot = isOutline || glyph.Letter.Tint ? color : text.FootColor().value_or(color);
    Vector2 pen = _placed->Local.Min() + glyph.Pen;
    // Only the height is snapped, to keep the baseline crisp. Snapping x as well would make the
    // gaps between letters uneven.
    pen.y = Snapped(pen).y - growth * OutlineDrop;
    if (glyph.Letter.IsUnderlined && !isOutline) {
      // Placed before the letter, which is drawn over it, and before spaces are skipped, so that
      // the line runs on between words.
      PaintArt(BoxArt{{color, color}}, {pen.x, pen.y - size * 0.26f, glyph.Advance, size * 0.07f});
    }
    if (glyph.Letter.Character == U' ') continue;
    const MaskAtlas::Region region = _atlas.Letter(glyph.Letter.Character, pixels, growth / unitsPerTexel);
    // The bearing leads from the pen to the mask's upper left corner, and half its size to the
    // right and down leads on to the centre.
    const Vector2 center = pen + (region.Bearing + region.Size * Vector2(0.5f, -0.5f)) * unitsPerTexel;
    // The quad is one texel smaller than the mask because the inset takes half a texel off each
    // side; otherwise the letter would be slightly enlarged.
    AddQuad(RectAround(center, (region.Size - 1.f) * unitsPerTexel), TexelsOf(region, 0.5f), {color, foot}, color);
  }
}

void InterfacePainter::AddQuad(Rect rect, Rect texels, const Gradient& fill, Color outline) {
  // The gradient starts at the top. The rectangle's y runs up and the texels' y down, so the lower
  // corners take the larger texel y.
  const Vector4 top = Shaded(fill.From), bottom = Shaded(fill.To), edge = Shaded(outline);
  const Vector2 min = rect.Min(), max = rect.Max();
  _batch.Add({VertexAt(min, {texels.X, texels.Max().y}, bottom, edge),
              VertexAt({max.x, min.y}, texels.Max(), bottom, edge),
              VertexAt(max, {texels.Max().x, texels.Y}, top, edge), VertexAt({min.x, max.y}, texels.Min(), top, edge)});
}

QuadBatch::Vertex InterfacePainter::VertexAt(Vector2 point, Vector2 texel, Vector4 fill, Vector4 outline) const {
  // Points go to the screen here, so graphics with different transforms can share a batch. Texels
  // are divided by the atlas's present size, which is why queued quads must be drawn before it
  // grows.
  return {_placed->ToScreen.Apply(point), texel / static_cast<float>(_atlas.Size()), fill, outline};
}

Vector4 InterfacePainter::Shaded(Color color) const {
  color = color * _tint;
  if (_placed->IsGrey) {
    // The weights add up to 1, so white becomes 0.85 before the cast.
    const float grey = (0.3f * color.R + 0.55f * color.G + 0.15f * color.B) * GreyBrightness;
    color = Color{grey, grey, grey, color.A} * GreyCast;
  }
  const float weight = color.A * (_placed->IsSunk ? SunkBrightness : 1);
  // White at alpha 0.5 on a sunk graphic gives 0.44 for each colour and still 0.5 for alpha.
  return {color.R * weight, color.G * weight, color.B * weight, color.A};
}

Vector2 InterfacePainter::Snapped(Vector2 point) const {
  const Affine& toScreen = _placed->ToScreen;
  const float scale = _screen->PixelsPerUnit();
  // At scale 2 with the origin at 0, a point at 10.3 lies on pixel 20.6 and moves to 21, which is
  // 10.5 units.
  if (toScreen.X != Vector2(scale, 0) || toScreen.Y != Vector2(0, scale)) return point;
  // The nudge makes edges that meet exactly on half a pixel round the same way.
  return (glm::floor(toScreen.Apply(point) + 0.51f) - toScreen.Origin) / scale;
}

Rect InterfacePainter::Snapped(Rect rect) const {
  // Both corners are snapped rather than the size, so boxes that share an edge still meet; their
  // widths may differ by a pixel.
  const Vector2 min = Snapped(rect.Min()), size = Snapped(rect.Max()) - min;
  return {min.x, min.y, size.x, size.y};
}

float InterfacePainter::Resolution() const {
  const float scale = _screen->PixelsPerUnit();
  const float zoom = glm::length(_placed->ToScreen.X) / scale;
  // Steps keep a growing graphic from asking for a new mask in each frame. At 3 pixels to a unit,
  // a zoom of 1.3 gives 4.5 and one of 2 gives 6; shrinking does not lower it.
  return scale * (zoom > 1.7f ? 2 : zoom > 1.15f ? 1.5f : 1);
}

QuadBatch::Cut InterfacePainter::LocalCut(Vector2 point, Vector2 normal) const {
  const Affine& toScreen = _placed->ToScreen;
  // The normal is a direction, so it takes the axes without the origin.
  return {toScreen.Apply(point), toScreen.X * normal.x + toScreen.Y * normal.y};
}

void InterfacePainter::Flush() {
  // Also runs in the middle of a lookup, when the atlas still has the texture that the queued
  // quads refer to.
  _atlas.Bind();
  _drawCalls += _batch.Flush(_screen->Size());
}

}
