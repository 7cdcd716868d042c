/*
 * Computes the picture of each particle shape from distance formulas and packs them into one
 * two-channel image. `Texels` finds the cell of each texel, maps the texel to the square from -1
 * to 1 and asks `TexelAt`, which picks the formula. Formulas join shapes with `min`, intersect
 * them with `max` and cut holes by negating a distance; `Inside` and `Ramp` then turn distances
 * into soft edges. `CellOf` has to number the cells just as `Texels` does, by the value of the
 * enum, row by row.
 */
#include "platform/render/particle_atlas.h"

#include <numbers>

#include "platform/core/numbers.h"

// Every shape is drawn on the square from -1 to 1. Distances are signed: negative inside.

inline namespace Platform {
namespace ParticleAtlas {
namespace {

constexpr float FullCircle = 2 * std::numbers::pi_v<float>;
// A texel is 2 / 128 wide on the square, so an edge fades over three texels, one and a half on
// either side.
constexpr float EdgeWidth = 3.0f / CellSize;
// The particle shader doubles the tone, so 0.5 gives the tint unchanged.
constexpr float OwnColour = 0.5f;

struct Texel {
  float Cover, Tone;
};

/// 0 at `from`, 1 at `to`, which may be the smaller.
float Ramp(float from, float to, float value) {
  // With `from` above `to` both differences change sign, so the ramp simply runs the other way.
  // The two must differ, or this divides by zero.
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

float Inside(float distance) { return Ramp(EdgeWidth, -EdgeWidth, distance); }

/// A flat shape that turns white at `depth` inside it. Its darker rim sets it off against sand and snow.
Texel Solid(float distance, float depth, float halo = 0) {
  // The halo reaches from `halo` outside the edge to half of that inside, at up to 0.45 cover.
  // Without the test, a halo of 0 would make a ramp of no length.
  const float glow = halo > 0 ? 0.45f * Ramp(halo, -halo / 2, distance) : 0;
  // Past 0.03 outside, only the halo is left and keeps the particle's own colour. Inside, the tone
  // starts at 0.46 and climbs to white between a tenth of `depth` and the whole of it.
  return {std::max(Inside(distance), glow),
          distance > 0.03f ? OwnColour : Lerp(0.46f, 1, Ramp(-0.1f * depth, -depth, distance))};
}

float ToCircle(Vector2 p, Vector2 centre, float radius) { return glm::distance(p, centre) - radius; }

/// A stroke whose half width changes along it.
float ToStroke(Vector2 p, Vector2 from, Vector2 to, float fromRadius, float toRadius) {
  // The share of the way along the line at which `p` lies. Clamping it gives the stroke round
  // ends. `from` and `to` must differ.
  const float along = Clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
  return ToCircle(p, from + (to - from) * along, Lerp(fromRadius, toRadius, along));
}

/// Folds the plane so that whatever is drawn on the right of the upward axis appears `count` times, with its mirror.
Vector2 Kaleidoscope(Vector2 p, float count) {
  // The angle is measured from the upward axis. With a count of 4, a point at 80 degrees is 10
  // short of the next axis at 90, so it is looked up at 10 degrees.
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), FullCircle / count));
  return Vector2(std::sin(angle), std::cos(angle)) * glm::length(p);
}

Texel PuffAt(Vector2 p) {
  const auto cloud = [](Vector2 at) {
    return std::min({ToCircle(at, {0, 0.28f}, 0.56f), ToCircle(at, {-0.46f, -0.08f}, 0.44f),
                     ToCircle(at, {0.46f, -0.02f}, 0.45f), ToCircle(at, {0.04f, -0.36f}, 0.48f)});
  };
  // The tone comes from the same cloud moved up and to the left. What the moved copy leaves bare,
  // at the lower right, stays darker.
  return {Ramp(0.04f, -0.06f, cloud(p)), Lerp(0.45f, 0.58f, Ramp(0.04f, -0.12f, cloud(p - Vector2(-0.1f, 0.22f))))};
}

Texel FlameAt(Vector2 p) {
  // The sideways wave grows with height, so the foot of the flame stays in place while its tip
  // bends.
  p.x += 0.13f * std::sin(p.y * 4.5f) * Ramp(-0.5f, 0.8f, p.y);
  const float body = ToStroke(p, {0, -0.4f}, {0, 0.88f}, 0.5f, 0.01f);
  const float heart = ToStroke(p, {0, -0.48f}, {0, 0.2f}, 0.26f, 0.01f);
  return {Solid(body, 1, 0.09f).Cover, Lerp(OwnColour, 0.68f, Ramp(0.14f, -0.1f, heart))};
}

Texel SlashAt(Vector2 p) {
  // A disc less a second one that sits lower, which leaves a crescent. On the middle axis it runs
  // from 0.38 up to 0.92. The white line follows the radius 0.78.
  const float outer = ToCircle(p, {0, 0}, 0.92f), inner = -ToCircle(p, {0, -0.58f}, 0.96f);
  return {Inside(outer) * Ramp(0.02f, -0.16f, inner), Lerp(0.47f, 1, Ramp(0.08f, 0.03f, std::abs(outer + 0.14f)))};
}

Texel SkullAt(Vector2 p) {
  // Only the right half is described; folding `x` mirrors it.
  p.x = std::abs(p.x);
  const float bone = std::min({ToCircle(p, {0, 0.2f}, 0.66f), ToStroke(p, {0, 0}, {0, -0.68f}, 0.12f, 0.11f),
                               ToStroke(p, {0.26f, 0}, {0.25f, -0.66f}, 0.15f, 0.11f)});
  const float holes = std::min(ToCircle(p, {0.28f, 0.08f}, 0.19f), ToStroke(p, {0, -0.14f}, {0, -0.28f}, 0.02f, 0.08f));
  // The cover is 0.09 larger than the bone, so the dark tone shows as an outline as well as in the
  // eyes and nose.
  return {Inside(bone - 0.09f), Lerp(0.14f, 0.72f, Inside(std::max(bone, -holes)))};
}

Texel BoltAt(Vector2 p) {
  const Vector2 bends[] = {{0.1f, 0.96f}, {-0.3f, 0.62f},  {0.28f, 0.42f},  {-0.34f, 0.02f},
                           {0.3f, -0.2f}, {-0.2f, -0.56f}, {0.14f, -0.68f}, {0, -0.92f}};
  // It is shown about four times as tall as wide, so heights count that much more.
  const Vector2 aspect(1, 4);
  // The side branch, which leaves the fifth bend. The loop joins the main line to it.
  float distance = ToStroke(p * aspect, bends[4] * aspect, Vector2(0.72f, -0.5f) * aspect, 0.07f, 0.01f);
  for (std::size_t i = 1; i < std::size(bends); ++i) {
    distance = std::min(distance, ToStroke(p * aspect, bends[i - 1] * aspect, bends[i] * aspect, 0.2f, 0.15f));
  }
  return Solid(distance, 0.13f, 0.3f);
}

Texel RunesAt(Vector2 p) {
  const float radius = glm::length(p);
  const Vector2 mark = Kaleidoscope(p, 12);
  // Two circles, twelve diamonds between them and a star. The factor 0.7 turns the diamond's sum
  // of two coordinates into roughly a distance. The star's strokes end about 30 degrees off the
  // axis, half of a sixth of a turn, so each meets its mirror image there.
  const float lines = std::min({std::abs(radius - 0.9f) - 0.028f, std::abs(radius - 0.66f) - 0.016f,
                                (mark.x + std::abs(mark.y - 0.78f) - 0.065f) * 0.7f,
                                ToStroke(Kaleidoscope(p, 6), {0, 0.65f}, {0.19f, 0.33f}, 0.016f, 0.016f)});
  return {std::max(Solid(lines, 1, 0.06f).Cover, 0.25f * Inside(radius - 0.9f)), Lerp(OwnColour, 0.8f, Inside(lines))};
}

Texel BubbleAt(Vector2 p) {
  const float radius = glm::length(p);
  const float gleam = Inside(ToStroke(p, {-0.56f, 0.34f}, {-0.32f, 0.58f}, 0.06f, 0.09f));
  // The film is thin in the middle, at 0.14, and thickens towards the rim. The gleam is added with
  // `max`, so it can't push the cover past 1.
  return {std::max(Inside(radius - 0.94f) * Lerp(0.14f, 0.9f, Ramp(0.55f, 1, radius)), 0.85f * gleam),
          Lerp(OwnColour, 1, std::max(gleam, 0.6f * Ramp(0.84f, 0.94f, radius)))};
}

Texel ShieldAt(Vector2 p) {
  p.x = std::abs(p.x);
  // The inside of three edges at once: the side, the sloping top and an arc centred left of the
  // axis. With its mirror image the arc forms the point at the bottom.
  const float plate = std::max({p.x - 0.68f, p.y - 0.82f + 0.28f * p.x, ToCircle(p, {-0.5f, 0.2f}, 1.19f)});
  // A cross with arms 0.07 to either side, which ends 0.24 before the edge of the plate.
  const float boss = std::max(std::min(p.x, std::abs(p.y - 0.14f)) - 0.07f, plate + 0.24f);
  return {Inside(plate), Lerp(0.45f, 0.92f, std::max(Inside(-plate - 0.12f), Inside(boss)))};
}

/// Two blades that chase each other round a circle.
Texel SwirlAt(Vector2 p) {
  // Runs from 0 to 2 in one turn, so its fraction, `share`, goes from 0 to 1 along each of the two
  // blades. Straight up it is 1.5, halfway along a blade.
  const float turns = std::atan2(p.y, p.x) / FullCircle * 2 + 1;
  const float share = turns - std::floor(turns), width = share * Ramp(1, 0.86f, share);
  const float depth = 0.93f - glm::length(p);
  // The added 0.001 keeps the two ends of the ramp apart where the width is 0.
  return {Inside(-depth) * Ramp(0.45f * width + 0.001f, 0.26f * width, depth) * Ramp(0, 0.4f, share),
          Lerp(0.45f, 1, Ramp(0.07f, 0.01f, std::abs(depth - 0.06f)) * width)};
}

Texel TexelAt(EParticleShape shape, Vector2 p) {
  const float radius = glm::length(p);
  const Vector2 right(std::abs(p.x), p.y);
  switch (shape) {
    case EParticleShape::Glow: return {Ramp(0.97f, 0, radius), Lerp(OwnColour, 0.95f, Ramp(0.5f, 0, radius))};
    case EParticleShape::Disc: return {Ramp(0.95f, 0.66f, radius), Lerp(OwnColour, 0.88f, Ramp(0.62f, 0.05f, radius))};
    case EParticleShape::Ring:
      // A solid band between the radii 0.86 and 0.94, with a weaker glow that fades inwards to
      // 0.5.
      return {Inside(radius - 0.94f) * std::max(Inside(0.86f - radius), 0.55f * Ramp(0.5f, 0.9f, radius)),
              Lerp(OwnColour, 0.8f, Ramp(0.82f, 0.9f, radius))};
    case EParticleShape::Streak: return Solid(ToStroke(p, {0, 0.45f}, {0, -0.92f}, 0.5f, 0.04f), 0.48f);
    case EParticleShape::Star:
      // A disc less four circles centred near the corners of the square, which leaves four points
      // with hollow sides.
      return Solid(std::max(ToCircle(Kaleidoscope(p, 4), {0, 0}, 0.93f),
                            -ToCircle({std::abs(p.x), std::abs(p.y)}, {1.02f, 1.02f}, 1.02f)),
                   0.28f, 0.05f);
    case EParticleShape::Burst: return Solid(ToStroke(Kaleidoscope(p, 7), {0, 0}, {0, 0.94f}, 0.3f, 0), 0.16f);
    case EParticleShape::Puff: return PuffAt(p);
    case EParticleShape::Flame: return FlameAt(p);
    case EParticleShape::Drop:
      return {Inside(ToStroke(p, {0, 0.36f}, {0, -0.9f}, 0.54f, 0.02f)),
              Lerp(0.47f, 0.85f, Inside(ToCircle(p, {-0.2f, 0.44f}, 0.14f)))};
    case EParticleShape::Shard:
      // A kite 0.5 wide to either side at height 0.3, with its tips at 0.92 and -0.92. The tone
      // differs in each quarter, like the facets of a stone.
      return {Inside((right.x / 0.5f + (p.y > 0.3f ? (p.y - 0.3f) / 0.62f : (0.3f - p.y) / 1.22f) - 1) * 0.4f),
              (p.x < 0 ? 0.7f : 0.46f) + (p.y > 0.3f ? 0.2f : 0)};
    case EParticleShape::Plus:
      return Solid(ToStroke(Kaleidoscope(p, 4), {0, 0}, {0, 0.58f}, 0.27f, 0.27f), 0.45f, 0.1f);
    case EParticleShape::Slash: return SlashAt(p);
    case EParticleShape::Skull: return SkullAt(p);
    case EParticleShape::Bolt: return BoltAt(p);
    case EParticleShape::Runes: return RunesAt(p);
    case EParticleShape::Bubble: return BubbleAt(p);
    case EParticleShape::Beam:
      return {Ramp(0.95f, 0.1f, right.x) * Ramp(0.97f, -0.6f, p.y) * Ramp(-0.97f, -0.78f, p.y),
              Lerp(OwnColour, 0.95f, Ramp(0.5f, 0, right.x))};
    case EParticleShape::Chevron: return Solid(ToStroke(right, {0, 0.36f}, {0.62f, -0.3f}, 0.3f, 0.24f), 0.42f, 0.1f);
    case EParticleShape::Shield: return ShieldAt(p);
    case EParticleShape::Swirl: return SwirlAt(p);
  }
  return {};
}

}

std::vector<std::uint8_t> Texels() {
  // The 5 by 4 cells have to match the shapes one to one, with `Swirl` as the last. Another shape
  // needs a larger grid.
  static_assert(static_cast<int>(EParticleShape::Swirl) + 1 == Columns * Rows);
  std::vector<std::uint8_t> texels;
  texels.reserve(2 * Width * Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      // At x 300 and y 130 this is column 2 of row 1, so shape 7.
      const auto shape = static_cast<EParticleShape>(y / CellSize * Columns + x / CellSize);
      // Half a texel is added to sample at the centre. Texel 44 of a cell lands on 44.5 / 64 - 1,
      // about -0.305.
      const Texel texel = TexelAt(shape, (Vector2(x % CellSize, y % CellSize) + 0.5f) * (2.0f / CellSize) - 1.0f);
      // The cast rounds down: a tone of 0.5 is stored as 127.
      texels.push_back(static_cast<std::uint8_t>(texel.Cover * 255));
      texels.push_back(static_cast<std::uint8_t>(texel.Tone * 255));
    }
  }
  return texels;
}

// Shape 7 is at column 2 of row 1, which gives the corner (0.4, 0.25) and the size 0.2 by 0.25.
Rect CellOf(EParticleShape shape) {
  const int index = static_cast<int>(shape);
  return {static_cast<float>(index % Columns) / Columns, static_cast<float>(index / Columns) / Rows, 1.0f / Columns,
          1.0f / Rows};
}

}
}
