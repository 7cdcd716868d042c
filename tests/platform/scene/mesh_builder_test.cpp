/*
 * Builds each shape of a table, mirrored, shifted and turned, and compares the volume its
 * triangles enclose with the one geometry gives. A single number covers both holes and winding,
 * because missing or inward faces upset the signed sum. The tolerance of 3 % leaves room for
 * curves made of flat triangles.
 */
#include "platform/scene/mesh_builder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

/// Right only for a closed surface whose faces all look outward.
float EnclosedVolume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t index = 0; index < mesh.Indices.size(); index += 3) {
    const auto corner = [&](int offset) { return mesh.Vertices[mesh.Indices[index + offset]].Position; };
    // Signed volume of the tetrahedron between the origin and this triangle. What lies outside a
    // closed surface cancels out, so the shape may stand anywhere.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilding, ShapesAreClosedAndFaceOutwardEvenWhenMirrored) {
  constexpr float Pi = std::numbers::pi_v<float>;
  const Finish grey(0x808080);
  const struct {
    const char* Name;
    std::function<void(MeshBuilder&)> Build;
    float Volume;
  } shapes[] = {
      {"box",
       [&](auto& b) {
         b.Box(grey, {1, 2, 3});
       },
       6},
      {"rounded box",
       [&](auto& b) {
         b.Box(grey, {1, 2, 3}, {}, 0.05f);
       },
       6},
      {"dome",
       [&](auto& b) {
         b.Dome(grey, {1, 2, 1});
       },
       4 * Pi / 3},
      {"capsule",
       [&](auto& b) {
         // A cylinder of 2 Pi and two half spheres of 4 Pi / 3 together.
         b.Capsule(grey, {}, {0, 0, 2}, 1);
       },
       10 * Pi / 3},
      {"cone",
       [&](auto& b) {
         b.Cone(grey, {}, {3, 0, 0}, 1);
       },
       Pi},
      {"torus", [&](auto& b) { b.Torus(grey, 2, 1); }, 4 * Pi * Pi},
      {"tube",
       [&](auto& b) {
         b.Tube(grey, {{{0, 0, 0}, 1}, {{0, 4, 0}, 1}, {{0, 8, 0}, 1}});
       },
       8.4f * Pi},
      {"notched outline",
       [&](auto& b) {
         // The 2 by 2 square loses a notch of base 2 and height 1: 4 - 1 = 3, at depth 1.
         b.Extrude(grey, {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 1);
       },
       3},
  };
  for (const auto& shape : shapes) {
    MeshBuilder builder(2);
    builder.Mirrored([&] { builder.Within({{3, 4, 5}, {20, 30, 40}}, [&] { shape.Build(builder); }); });
    // Halved because the shape and its mirror image both count; an image with unturned winding
    // would cancel the shape to about 0.
    EXPECT_NEAR(EnclosedVolume(*builder.Build()) / 2, shape.Volume, shape.Volume * 0.03f) << shape.Name;
  }
}

}
