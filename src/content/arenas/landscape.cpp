/*
 * Turns a Landscape into floor meshes, a portal court and an emitter for the weather. A floor
 * piece is a grid of tiles, each with its own builder: ornaments are strewn first, then the ground
 * is laid as bands between lines that run along the road, and TileAt decides which builder gets
 * each part. The lines bend alike at both ends of a piece, whatever its variant, so that pieces
 * can follow one another in any order.
 */
#include "content/arenas/landscape.h"

#include <algorithm>
#include <numbers>

#include "platform/core/random.h"

namespace Content {
namespace {

constexpr float TerraceHeight = 0.85f, WaterLevel = -0.4f;
/// Beyond the edge of the widest view.
constexpr float FloorHalfWidth = 10.5f;
// Must be a multiple of every step that RowsPerPoint returns (1, 4 and 12), so that each line has
// a point exactly on the last row.
constexpr int FloorRows = 48;

using FloorBuilder = std::vector<MeshBuilder>;

MeshBuilder& TileAt(FloorBuilder& floor, float x, float z) {
  constexpr float RoadHalfWidth = 2.6f;
  const int lane = x < -RoadHalfWidth ? 0 : x < RoadHalfWidth ? 1 : 2;
  // The clamp is needed at the far end, where z reaches the piece's full length and the division
  // would give one stretch too many.
  const int stretch = std::clamp(static_cast<int>(z / FloorPieceLength * FloorStretches), 0, FloorStretches - 1);
  return floor[stretch * FloorLanes + lane];
}

/// A line along the road, where one band of the ground meets the next.
struct GroundLine {
  float X, Y;
  /// Lines with the same meander run side by side.
  float Meander;
  /// The size of the small, quick bends, which are rounded toward +x when it is positive.
  float Scallop;
  /// On its left and on its right.
  Color Left, Right = Left;
};

// Listed across the road from left to right, because AddGround joins each line to the next. A band
// shades from the Right colour of one line to the Left colour of the next, so a line with two
// colours is a hard edge and a line with one is a smooth blend. The line at -5 lies slightly
// behind the one at -4.95, which undercuts the terrace's lip.
std::vector<GroundLine> GroundLines(const Landscape& land) {
  const Color shaded = Mix(land.Verge, land.Terrace, 0.9f), lip = Mix(land.Terrace, land.Verge, 0.8f);
  const Color worn = Mix(land.Road, land.RoadEdge, 0.35f), foam = Mix(land.Shallows, Color(), 0.7f);
  return {
      {-FloorHalfWidth, TerraceHeight, 0, 0, land.Terrace},
      {-5.45f, TerraceHeight, 1, 0, land.Terrace},
      {-5.05f, TerraceHeight, 1, 0.24f, lip, land.VergeEdge},
      {-4.95f, TerraceHeight - 0.17f, 1, 0.24f, land.VergeEdge, land.Cliff},
      {-5, 0.42f, 1, 0.24f, Mix(land.Cliff, land.CliffFoot, 0.5f), Mix(land.Cliff, Color(), 0.15f)},
      {-4.86f, 0.36f, 1, 0.24f, land.Cliff},
      {-4.8f, 0, 1, 0.24f, land.CliffFoot, Mix(shaded, land.Shadow.WithAlpha(1), 0.2f)},
      {-4.1f, 0, 1, 0, Mix(land.Verge, shaded, 0.4f)},
      {-3.1f, 0, 2, 0, land.Verge},
      {-2.68f, 0, 2, 0.17f, land.Verge, land.VergeEdge},
      {-2.57f, 0, 2, 0.17f, land.VergeEdge, land.RoadEdge},
      {-2, 0, 2, 0, worn},
      {-1, 0, 0, 0, land.Road},
      {1, 0, 0, 0, land.Road},
      {2, 0, 3, 0, worn},
      {2.6f, 0, 3, -0.17f, land.RoadEdge, land.VergeEdge},
      {2.67f, 0, 3, -0.17f, land.VergeEdge, land.Verge},
      {3.1f, 0, 3, 0, land.Verge},
      {4, 0, 4, 0, Mix(land.Verge, shaded, 0.3f)},
      {4.4f, 0, 4, 0.18f, Mix(land.Verge, shaded, 0.6f), land.VergeEdge},
      {4.47f, -0.12f, 4, 0.18f, land.VergeEdge, land.Cliff},
      {4.58f, WaterLevel, 4, 0.18f, land.CliffFoot, foam},
      {4.72f, WaterLevel, 4, 0.14f, foam, land.Shallows},
      {5.45f, WaterLevel, 4, 0, land.Water},

      {7, WaterLevel, 4, -0.18f, land.Shallows, land.CliffFoot},
      {7.02f, 0, 4, -0.18f, land.Cliff, land.VergeEdge},
      {7.12f, 0, 4, -0.18f, land.VergeEdge, land.Verge},
      {7.6f, 0, 4, 0, land.Verge},
      {FloorHalfWidth, 0, 0, 0, land.Terrace},
  };
}

Vector3 PointOnLine(const GroundLine& line, int row, int variant) {
  const float share = static_cast<float>(row) / FloorRows, turn = 2 * std::numbers::pi_v<float> * share;
  // Whole waves repeat from piece to piece, and the variant's own wave dies away at both ends.
  const float shared = 0.09f * std::sin(turn + 2.4f * line.Meander) + 0.06f * std::sin(3 * turn + line.Meander);
  // The factor in cosine is 0 on the first and last rows and 2 in the middle, so this wave grows
  // to 0.12 at most.
  const float own = 0.06f * (1 - std::cos(turn)) * std::sin(2 * turn + 2.1f * (variant + line.Meander));
  // The absolute value makes twelve round arches per piece that meet in sharp points; the inner
  // sine varies their lengths.
  const float scallop = std::abs(std::sin(6 * turn + 0.9f * std::sin(2 * turn + line.Meander)));
  const float x = line.X + (line.Meander > 0 ? shared + own : 0) + line.Scallop * scallop;
  // A little too long, so that rounding never opens a crack to the next piece.
  return {x, line.Y, share * (FloorPieceLength + 0.01f)};
}

/// Long thin triangles are slow to draw without a graphics card, so a line gets only the points its bends need.
int RowsPerPoint(const GroundLine& line) { return line.Scallop != 0 ? 1 : line.Meander > 0 ? 4 : 12; }

void AddGround(FloorBuilder& floor, const Landscape& land, int variant) {
  const std::vector<GroundLine> lines = GroundLines(land);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const GroundLine &left = lines[i - 1], &right = lines[i];
    const int leftStep = RowsPerPoint(left), rightStep = RowsPerPoint(right);
    // Joins two lines whose points are spaced differently. With steps of 12 on the left and 4 on
    // the right, the right moves to row 4, the left to 12, then the right to 8, 12 and 16 before
    // the left moves again. The comparison also keeps a line that has reached the last row from
    // moving on while the other is unfinished.
    for (int leftRow = 0, rightRow = 0; leftRow < FloorRows || rightRow < FloorRows;) {
      const Vector3 a = PointOnLine(left, leftRow, variant), b = PointOnLine(right, rightRow, variant);
      // The nominal middle is used, not the bent one, so a band keeps to one lane along the whole
      // piece.
      MeshBuilder& tile = TileAt(floor, (left.X + right.X) / 2, std::max(a.z, b.z));
      // The line whose next stretch has its middle further back moves on.
      if (2 * leftRow + leftStep <= 2 * rightRow + rightStep) {
        leftRow += leftStep;
        tile.Triangle({a, PointOnLine(left, leftRow, variant), b}, {left.Right, left.Right, right.Left});
      } else {
        rightRow += rightStep;
        tile.Triangle({a, PointOnLine(right, rightRow, variant), b}, {left.Right, right.Left, right.Left});
      }
    }
  }
}

/// A random place across a strip.
Vector3 PlaceIn(EStrip strip, Random& random) {
  switch (strip) {
    case EStrip::Terrace: return {random.Range(-7.2f, -5.6f), TerraceHeight, 0};
    case EStrip::LeftVerge: return {random.Range(-4.2f, -3.45f), 0, 0};
    case EStrip::LeftKerb: return {random.Range(-3.2f, -2.75f), 0, 0};
    case EStrip::Road: return {random.Range(-2.0f, 2.0f), 0, 0};
    case EStrip::RightKerb: return {random.Range(2.75f, 3.2f), 0, 0};
    case EStrip::RightVerge: return {random.Range(3.4f, 4.0f), 0, 0};
    case EStrip::Water: return {random.Range(5.3f, 6.3f), WaterLevel, 0};
    case EStrip::FarBank: return {random.Range(7.6f, 8.6f), 0, 0};
  }
  return {};
}

void AddOrnament(MeshBuilder& floor, const Landscape& land, const Ornaments::Ornament& ornament, const Placement& at) {
  floor.Append(*ornament.Mesh, at);
  const float height = ornament.Mesh->Max.y * at.Scale.y, radius = ornament.Radius * at.Scale.x;
  // Low or narrow ornaments cast no shadow. This also keeps the radius well above 0 for the
  // division below.
  if (height < 0.3f || radius < 0.2f) return;
  const Vector3 awayFromSun{-0.77f, 0, 0.63f};
  const float length = std::min(height * 0.2f, 0.45f);
  floor.SetSides(8);
  // The turn of -50 degrees points the disc's long axis along awayFromSun. The ornament's own yaw
  // is left out, so that all shadows fall the same way. An obelisk 2.45 high reaches the limit of
  // 0.45, which stretches its shadow by 1 + 0.6 * 0.45 / 0.55, about 1.5.
  floor.SoftDisc(land.Shadow, radius * 1.35f,
                 {at.At + awayFromSun * length + Axis::Up * 0.03f, {0, -50, 0}, {1, 1, 1 + 0.6f * length / radius}});
}

void Strew(FloorBuilder& floor, const Landscape& land, int variant) {
  constexpr int Tries = 6;
  Random random(variant + 1);
  // Position and, in w, radius of everything placed so far, across all scatters of this piece.
  std::vector<Vector4> taken;
  for (const Scatter& scatter : land.Scatters) {
    for (int slot = 0; slot < scatter.Count; ++slot) {
      // Each variant carries on where the previous one stopped. With 4 slots and 7 kinds, variant
      // 0 takes kinds 0 to 3, variant 1 takes 4, 5, 6 and 0, and variant 2 takes 1 to 4.
      const Ornaments::Ornament& ornament = scatter.Kinds[(slot + variant * scatter.Count) % scatter.Kinds.size()];
      const float scale = ornament.IsMade ? 1 : random.Range(0.8f, 1.2f), radius = ornament.Radius * scale;
      for (int attempt = 0; attempt < Tries; ++attempt) {
        Vector3 place = PlaceIn(scatter.Strip, random);
        // Each slot has its own share of the length, which spreads the ornaments out: slot 2 of 4
        // falls between 0.5 and 0.75.
        const float share = (static_cast<float>(slot) + random.Value()) / static_cast<float>(scatter.Count);
        place.z = 0.7f * radius + share * (FloorPieceLength - 1.4f * radius);
        const auto crowds = [&](Vector4 other) {
          // A slight overlap is allowed: radii of 0.5 and 0.55 need a distance of 0.84, not 1.05.
          return glm::distance(Vector3(other), place) < 0.8f * (other.w + radius);
        };
        if (std::ranges::any_of(taken, crowds)) continue;
        taken.emplace_back(place, radius);
        const float yaw = ornament.IsMade ? random.Range(-8.0f, 8.0f) : random.Range(0.0f, 360.0f);
        AddOrnament(TileAt(floor, place.x, place.z), land, ornament, {place, {0, yaw, 0}, Vector3(scale)});
        break;
      }
    }
  }
}

}

FloorMeshes FloorPiece(const Landscape& landscape, int variant) {
  FloorMeshes tiles;
  // One builder per tile. TileAt doesn't check its index, so the number of tiles must equal
  // FloorStretches * FloorLanes.
  FloorBuilder floor(tiles.size());
  Strew(floor, landscape, variant);
  AddGround(floor, landscape, variant);
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) tiles[tile] = floor[tile].Build();
  return tiles;
}

SharedMesh PortalCourt(const Landscape& landscape) {
  constexpr int SlabsInRow[] = {3, 6, 7, 6, 5};
  constexpr float Length = 0.78f, Depth = 0.66f;
  const Ornaments::Stone& stone = landscape.Masonry;
  const std::vector<Vector2> slab{{-0.36f, -0.5f}, {0.4f, -0.5f}, {0.5f, -0.3f},  {0.5f, 0.36f},
                                  {0.34f, 0.5f},   {-0.4f, 0.5f}, {-0.5f, 0.32f}, {-0.5f, -0.34f}};
  MeshBuilder court;
  Random random(1);
  for (int row = 0; row < std::ssize(SlabsInRow); ++row) {
    for (int i = 0; i < SlabsInRow[row]; ++i) {
      // Centres each row across the court: three slabs lie at -0.78, 0 and 0.78. The 2 centres the
      // five rows and has to change with their number.
      const Vector3 place((i - (SlabsInRow[row] - 1) / 2.0f) * Length, 0, (row - 2) * Depth);
      // The pitch of 90 degrees lays the upright outline flat. Half turns vary its uneven corners
      // without taking it out of its cell.
      const Vector3 turn{90, 180.0f * random.Range(0, 2) + random.Range(-5.0f, 5.0f), 0};
      const Color top = Mix(Mix(stone.Light, stone.Dark, random.Range(0.0f, 0.4f)), landscape.Road, 0.2f);
      // The wider, darker slab overlaps its neighbours and fills the joints; the narrower one is a
      // little thicker, so it shows on top.
      court.Extrude(Mix(stone.Dark, landscape.RoadEdge, 0.5f), slab, 0.06f,
                    {place, turn, {Length * 1.08f, Depth * 1.1f, 1}});
      court.Extrude(top, slab, 0.072f, {place, turn, {Length * 0.9f, Depth * 0.88f, 1}});
      if (row == 0) court.Box(Finish(0xffa62e).Glowing(), {0.2f, 0.078f, 0.2f}, {place, {0, 45, 0}});
    }
  }
  for (const Vector3 place : {Vector3(-2.3f, 0, -1.2f), Vector3(2.4f, 0, -1.15f), Vector3(2.3f, 0, 1.3f)}) {
    // The yaw comes from the place, about 110, -110 and 120 degrees, so the boulders differ
    // without a random draw.
    AddOrnament(court, landscape, Ornaments::Boulders(stone, 0.26f), {place, {0, place.x * place.z * 40, 0}});
  }
  return court.Build();
}

Emitter Weather(const Landscape& landscape) {
  // The origin is set back by half a life of wind, so motes pass the middle of the view halfway
  // through. The desert's wind moves it from (0, 2, 3) to (-2.4, 1.8, 4.6).
  constexpr float Life = 4;
  // It has begun before the scene does, so the air is never empty.
  // clang-format off
  return {.Shape = EParticleShape::Disc, .Rate = 9, .Delay = -Life, .Life = Life, .Size = {0.06f, 0.13f},
          .From = landscape.Motes, .FadeIn = 0.2f, .FadeOut = 0.2f,
          .Origin = Vector3(0, 2, 3) - landscape.Wind * (Life / 2), .Directions = {0.6f, 0, 1.2f}, .Radius = {1, 9},
          .Speed = {-0.4f, 0.4f}, .Drift = landscape.Wind, .Lift = 0};
  // clang-format on
}

}
