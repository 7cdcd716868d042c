#pragma once

#include <array>
#include <vector>

#include "content/arenas/ornaments.h"
#include "platform/scene/particles.h"

namespace Content {

/// The strips that run along every road, from its left to its right.
enum class EStrip { Terrace, LeftVerge, LeftKerb, Road, RightKerb, RightVerge, Water, FarBank };

/// Things of one sort that are strewn over a strip.
struct Scatter {
  EStrip Strip;
  /// In each piece of floor, as far as there is room.
  int Count;
  std::vector<Ornaments::Ornament> Kinds;
};

/// What sets one arena apart from the others.
struct Landscape {
  Color Road, RoadEdge;
  Color Verge, VergeEdge, Terrace;
  Color Cliff, CliffFoot;
  Color Shallows, Water;
  Color Shadow;
  /// What floats in the air, and which way the wind carries it.
  Color Motes;
  Vector3 Wind;
  Ornaments::Stone Masonry;
  /// The earlier take their places first, so the large come before the small.
  std::vector<Scatter> Scatters;
};

Landscape Meadow();
Landscape Desert();
Landscape Snowfield();

inline constexpr float FloorPieceLength = 12;
/// A piece is cut into the road and its two sides, and those into stretches, so that little is drawn out of sight.
inline constexpr int FloorLanes = 3, FloorStretches = 3;
using FloorMeshes = std::array<SharedMesh, FloorLanes * FloorStretches>;

/// A piece of floor from z 0 to its length. Whatever their variants, any two join without a seam.
FloorMeshes FloorPiece(const Landscape& landscape, int variant);
/// The old paving on which an Adventure's portals appear, about the origin.
SharedMesh PortalCourt(const Landscape& landscape);
/// Fills the air over the fight.
Emitter Weather(const Landscape& landscape);

}
