#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"

inline namespace Platform {

struct MeshVertex {
  Vector3 Position;
  Vector3 Normal;
  /// The way the vertex moves when an outline is grown around the mesh; unlike the normal it is the same on both
  /// sides of a hard edge, so the outline does not tear there. Scaled to 127.
  std::array<std::int8_t, 4> Swell;
  std::array<std::uint8_t, 4> Colour;
  std::uint8_t Bone;
  std::uint8_t Glow;
  std::uint8_t Shine;
  std::uint8_t Padding;
};

/// Vertex-coloured triangles, made by a `MeshBuilder` and never changed afterwards.
struct Mesh {
  std::vector<MeshVertex> Vertices;
  /// The triangles that get an outline, then the other opaque ones, then the see-through ones.
  std::vector<std::uint32_t> Indices;
  std::size_t OutlinedIndexCount = 0;
  std::size_t OpaqueIndexCount = 0;
  Vector3 Min{0};
  Vector3 Max{0};
};

using SharedMesh = std::shared_ptr<const Mesh>;

}
