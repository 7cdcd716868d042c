/*
 * Builds the look of the green arena: a palette, a wind and a list of things to strew over the
 * strips along the road. The helpers in the unnamed namespace each shape one sort of scenery with
 * a MeshBuilder and return its mesh with the ground radius it claims. Meadow() calls them, adds
 * ornaments shared between arenas, and gathers everything into one Landscape. Nothing is cached,
 * so each call builds the meshes again.
 */
#include "content/arenas/landscape.h"

namespace Content {

using Ornaments::Ornament;

namespace {

const Finish Bark(0x9a6238, 0x6b3f28);

Ornament LeafyTree(const Finish& leaves, Color fruit) {
  MeshBuilder tree(Ornaments::Detail);
  tree.Lathe(Bark, {{0.36f, 0}, {0.21f, 0.25f}, {0.17f, 1.3f}});
  tree.Ellipsoid(leaves, {0.85f, 0.74f, 0.85f}, {{0, 1.95f, 0}});
  for (int clump = 0; clump < 4; ++clump) {
    const Vector3 out = Euler({0, 90.0f * clump, 0}) * Axis::Forward;
    const float size = clump % 2 == 0 ? 0.56f : 0.46f;
    tree.Ellipsoid(leaves, {size, size * 0.85f, size}, {out * 0.64f + Axis::Up * (0.9f + size)});
    // Fruit advances by 100 degrees where the clumps advance by 90, so it lands at headings 40,
    // 140, 240 and 340, between the clumps and not in line with them.
    tree.Sphere(fruit, Euler({-18.0f - 12 * clump, 100.0f * clump + 40, 0}) * Axis::Forward * 0.8f + Axis::Up * 1.95f,
                0.09f);
  }
  return {tree.Build(), 0.95f};
}

Ornament Poplar() {
  MeshBuilder tree(Ornaments::Detail);
  tree.Lathe(Bark, {{0.24f, 0}, {0.13f, 0.2f}, {0.12f, 0.8f}});
  // The foliage closes to a point at both ends and begins at 0.5, below the trunk's open top at
  // 0.8, so that end stays hidden inside the leaves.
  tree.Lathe({0x63c24e, 0x1f7a45},
             {{0, 0.5f}, {0.45f, 0.65f}, {0.64f, 1.15f}, {0.56f, 1.8f}, {0.3f, 2.5f}, {0, 2.85f}});
  return {tree.Build(), 0.62f};
}

Ornament Bush(Color berries) {
  MeshBuilder bush(Ornaments::Detail);
  const Finish leaves(0x6ccb4c, 0x2a8443);
  bush.Dome(leaves, {0.45f, 0.42f, 0.45f}, {{0, 0.2f, 0}}, 120);
  bush.Dome(leaves, Vector3(0.3f), {{0.42f, 0.12f, 0.1f}}, 120);
  bush.Dome(leaves, Vector3(0.26f), {{-0.34f, 0.1f, -0.24f}}, 120);
  // This has to follow the domes, or they would be cut to four sides along with the berries.
  bush.SetSides(4);
  for (int berry = 0; berry < 5; ++berry) {
    bush.Sphere(berries, Euler({-25.0f - 9 * berry, 137.0f * berry, 0}) * Axis::Forward * 0.43f + Axis::Up * 0.2f,
                0.06f);
  }
  return {bush.Build(), 0.55f};
}

Ornament Flowers(Color petals) {
  MeshBuilder flowers;
  // Each vector describes a whole flower: x and z place the foot of the stem, and y is its length.
  for (const Vector3 head : {Vector3(0, 0.22f, 0), Vector3(0.24f, 0.14f, 0.12f)}) {
    // Set anew for each flower, because the heart at the end of the loop leaves the builder at
    // five sides.
    flowers.SetSides(3);
    flowers.Lathe(0x2f8f3f, {{0.025f, 0}, {0.015f, head.y}}, {{head.x, 0, head.z}});
    for (int petal = 0; petal < 5; ++petal) {
      // A petal is two triangles that share its middle line. It reaches 29 degrees to either side,
      // 58 of the 72 it has, which leaves a gap of 14 before the next. Both triangles list their
      // corners in the same turning direction, so they face the same way.
      const auto rim = [&](float degrees, float reach) {
        return head + Euler({0, 72.0f * petal + degrees, 0}) * Axis::Forward * reach;
      };
      flowers.Triangle({head, rim(-29, 0.11f), rim(0, 0.14f)}, {petals, petals, petals});
      flowers.Triangle({head, rim(0, 0.14f), rim(29, 0.11f)}, {petals, petals, petals});
    }
    flowers.SetSides(5);
    flowers.Lathe(0xffb81f, {{0.05f, 0}, {0, 0.04f}}, {head});
  }
  return {flowers.Build(), 0.22f};
}

Ornament Toadstools() {
  MeshBuilder ring(Ornaments::Detail);
  for (const Placement& placement : {Placement{}, Placement{{0.28f, 0, 0.12f}, {0, 70, -14}, Vector3(0.62f)}}) {
    ring.Within(placement, [&] {
      ring.Lathe(0xf3e6cc, {{0.09f, 0}, {0.06f, 0.24f}});
      ring.Dome({0xff5a48, 0xc9303a}, {0.23f, 0.17f, 0.23f}, {{0, 0.22f, 0}});
      for (const Vector3 spot :
           {Vector3(0.1f, 0.35f, 0.04f), Vector3(-0.1f, 0.34f, 0.08f), Vector3(-0.02f, 0.34f, -0.12f)}) {
        ring.Dome(0xfff6e6, {0.045f, 0.03f, 0.045f}, {spot});
      }
    });
  }
  return {ring.Build(), 0.28f};
}

Ornament Stump() {
  MeshBuilder stump(Ornaments::Detail);
  stump.Lathe(Bark, {{0.44f, 0}, {0.3f, 0.14f}, {0.28f, 0.42f}, {0, 0.42f}});
  // The pale cut face starts at 0.425, just above the bark's own top at 0.42; at equal heights the
  // two surfaces would flicker.
  stump.Lathe(0xe6bd7e, {{0.23f, 0.425f}, {0, 0.43f}});
  stump.Torus(0xc4945a, 0.12f, 0.014f, {{0, 0.43f, 0}});
  return {stump.Build(), 0.42f};
}

Ornament LilyPads() {
  MeshBuilder pads(Ornaments::Detail);
  pads.Lathe(0x58bd55, {{0.27f, 0}, {0.25f, 0.03f}, {0, 0.03f}});
  pads.Lathe(0x46a852, {{0.17f, 0}, {0.15f, 0.03f}, {0, 0.03f}}, {{0.4f, 0, 0.25f}});
  pads.Lathe({0xffe3f0, 0xff86b8}, {{0.05f, 0.03f}, {0.12f, 0.15f}, {0, 0.1f}});
  return {pads.Build(), 0.4f};
}

}

Landscape Meadow() {
  using namespace Ornaments;
  using enum EStrip;
  const Stone stone{Rgb(0xc3c6cf), Rgb(0x787c96), Rgb(0x74bd4a)};
  const Color paving = Rgb(0xdcc7a0), joint = Rgb(0xae8857);
  const Ornament oak = LeafyTree({0x8ad94f, 0x2c8a43}, Rgb(0xff5a48)),
                 maple = LeafyTree({0xffc23d, 0xe0602a}, Rgb(0xffe27a));
  const Ornament poplar = Poplar(), bush = Bush(Rgb(0xff6b8a)), rocks = Boulders(stone, 0.55f);
  const Ornament grass = Tuft(Rgb(0x9be05a), Rgb(0x3c9a40), 0.36f), fence = Fence(Rgb(0xc08a4e), Rgb(0xdcae72));
  const std::vector small{grass, Flowers(Rgb(0xffffff)), grass, grass, Flowers(Rgb(0xff9ec8)),
                          grass, Flowers(Rgb(0x9cc4ff))};
  const std::vector lawn{Patch(Rgb(0x72bd50), 0.42f), Patch(Rgb(0x54a548), 0.34f)};
  // Order matters twice here. The named fields must follow their order in Landscape, and LeftVerge
  // gets its trees and ruins before toadstools, grass and flat patches, which would otherwise
  // claim the ground first.
  return {.Road = Rgb(0xc9a670),
          .RoadEdge = Rgb(0xb48a55),
          .Verge = Rgb(0x62b24c),
          .VergeEdge = Rgb(0x3c8a3e),
          .Terrace = Rgb(0x489c48),
          .Cliff = Rgb(0xa8794e),
          .CliffFoot = Rgb(0x74503c),
          .Shallows = Rgb(0x5cc8e0),
          .Water = Rgb(0x2f96d6),
          .Shadow = Rgb(0x123a3a, 0.36f),
          .Motes = Rgb(0xfff08a, 0.8f),
          .Wind = {0.25f, 0.2f, -0.2f},
          .Masonry = stone,
          .Scatters = {
              {LeftKerb, 1, {Lamp(stone)}},
              {Terrace, 6, {oak, poplar, oak, maple, poplar}},
              {LeftVerge, 4, {oak, rocks, Column(stone, 1.6f), bush, poplar, RuinedWall(stone), bush}},
              {RightVerge, 5, {bush, fence, rocks, Stump(), bush, Column(stone, 1), fence}},
              {FarBank, 3, {bush, poplar, rocks, oak}},
              {Water, 4, {LilyPads(), LilyPads(), Boulders(stone, 0.4f)}},
              {Water, 6, {Ripple(Rgb(0xa6e6f2))}},
              {Road, 6, {Flagstones(paving, joint, 5), Flagstones(paving, joint, 1), Flagstones(paving, joint, 3)}},
              {Road, 7, {Patch(Rgb(0xbf9a66), 0.4f), Patch(Rgb(0xd0af7a), 0.5f)}},
              {Road, 8, {Pebbles({paving, joint})}},
              {LeftVerge, 2, {Toadstools()}},
              {RightKerb, 1, {Toadstools()}},
              {LeftKerb, 11, small},
              {RightKerb, 11, small},
              {LeftVerge, 6, small},
              {RightVerge, 6, small},
              {Terrace, 7, {grass, bush, grass}},
              {LeftVerge, 4, lawn},
              {RightVerge, 4, lawn},
          }};
}

}
