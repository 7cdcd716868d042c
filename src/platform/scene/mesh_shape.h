#pragma once

#include <numbers>

#include "platform/scene/mesh_builder.h"

// Shared by the two halves of the mesh builder, and of no use outside it.

inline namespace Platform {

inline constexpr float HalfTurn = std::numbers::pi_v<float>;

/// Unlike `Normalized` it keeps the direction of the tiniest faces.
template <typename V>
V UnitOrZero(V vector) {
  const float length = glm::length(vector);
  return length > 1e-9f ? vector / length : V(0);
}

/// A shape in its own space. Its faces may be wound either way: the normals say which side is out.
struct MeshBuilder::Shape {
  struct Point {
    Vector3 Position;
    Vector3 Normal;
    Vector3 Swell;
  };

  /// Joins the points from `first` on, listed as rings of `width` points, into bands.
  void JoinRings(std::uint32_t first, std::uint32_t width) {
    for (std::uint32_t ring = first; ring + 2 * width <= Points.size(); ring += width) {
      for (std::uint32_t side = 0; side < width; ++side) {
        const std::uint32_t a = ring + side, b = ring + (side + 1) % width;
        Faces.insert(Faces.end(), {a, b, b + width, a, b + width, a + width});
      }
    }
  }

  void AddQuad(const std::array<Vector3, 4>& corners, const std::array<Vector3, 4>& swells, Vector3 normal) {
    const auto first = static_cast<std::uint32_t>(Points.size());
    for (int corner = 0; corner < 4; ++corner) Points.push_back({corners[corner], normal, swells[corner]});
    Faces.insert(Faces.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  std::vector<Point> Points;
  std::vector<std::uint32_t> Faces;
};

}
