#pragma once

#include "platform/scene/mesh_builder.h"

/// The things that stand beside the road in more than one landscape.
namespace Content::Ornaments {

struct Ornament {
  SharedMesh Mesh;
  /// The room it takes on the ground, and the size of its shadow.
  float Radius;
  /// What people have made keeps its size and faces the road; what has grown is turned and sized at random.
  bool IsMade = false;
};

/// A kind of rock, and the moss, sand or snow that gathers on it.
struct Stone {
  Color Light, Dark, Cover;
};

/// Scenery is seen small and in numbers, so its round shapes get fewer sides than a character's.
inline constexpr float Detail = 0.6f;

Ornament Boulders(const Stone& stone, float size);
Ornament Pebbles(const Stone& stone);
/// What is left of the old paving: `count` flat stones that fighters walk over.
Ornament Flagstones(Color top, Color edge, int count);
/// A flat blotch of another colour.
Ornament Patch(Color colour, float radius);
Ornament Ripple(Color colour);
Ornament Tuft(Color tip, Color root, float height);
Ornament Column(const Stone& stone, float height);
Ornament RuinedWall(const Stone& stone);
Ornament Fence(Color wood, Color top);
/// One of the ember lamps that give the road its name.
Ornament Lamp(const Stone& stone);

}
