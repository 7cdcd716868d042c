/*
 * Models the desert's ornaments and gathers them, with its colours, into the Landscape from which
 * floor pieces are built. Each helper shapes one mesh around its own foot and returns it with a
 * radius, which governs its spacing and shadow, and sometimes a flag that keeps its modelled size
 * and nearly its heading.
 */
#include "content/arenas/landscape.h"

namespace Content {

using Ornaments::Ornament;

namespace {

const Finish CactusSkin(0x6fc765, 0x2f8a58);
const Finish OldBone(0xfff4dc, 0xd6bf98);

Ornament Saguaro() {
  MeshBuilder cactus(Ornaments::Detail);
  cactus.SetFaceted(true);
  cactus.SetSides(8);
  cactus.Lathe(CactusSkin, {{0.23f, 0}, {0.28f, 0.9f}, {0.26f, 1.7f}, {0.16f, 1.9f}, {0, 1.96f}});
  cactus.SetSides(6);
  // Each entry is a point and the arm's thickness there. The first point lies inside the trunk,
  // which is about 0.27 wide at that height, so no gap shows at the joint.
  cactus.Tube(
      CactusSkin,
      {{{0.1f, 0.7f, 0}, 0.15f}, {{0.5f, 0.72f, 0}, 0.16f}, {{0.62f, 0.95f, 0}, 0.16f}, {{0.62f, 1.35f, 0}, 0.14f}});
  cactus.Tube(
      CactusSkin,
      {{{-0.1f, 1, 0}, 0.13f}, {{-0.46f, 1.03f, 0}, 0.14f}, {{-0.56f, 1.22f, 0}, 0.14f}, {{-0.56f, 1.55f, 0}, 0.12f}});
  cactus.Lathe({0xffc2dc, 0xff5c9a}, {{0.04f, 1.92f}, {0.14f, 2.08f}, {0, 2.02f}});
  // The flag limits the turn to 8 degrees either way, so the arms, which spread along x, stay
  // side-on to the road.
  return {cactus.Build(), 0.5f, true};
}

Ornament BarrelCactus() {
  MeshBuilder cactus;
  cactus.SetFaceted(true);
  cactus.SetSides(8);
  cactus.Dome(CactusSkin, {0.3f, 0.32f, 0.3f}, {{0, 0.2f, 0}}, 130);
  cactus.Dome(CactusSkin, Vector3(0.18f), {{0.38f, 0.1f, 0.1f}}, 130);
  cactus.SetSides(5);
  cactus.Lathe({0xffe27a, 0xff7a3c}, {{0.04f, 0.49f}, {0.13f, 0.63f}, {0, 0.57f}});
  return {cactus.Build(), 0.38f};
}

Ornament Palm() {
  MeshBuilder palm(Ornaments::Detail);
  Vector3 top(0);
  // Each joint leans 4 degrees more than the last, up to 20. The next one starts 0.36 further
  // along while a joint is 0.42 long, so the overlap hides the bend.
  for (int joint = 0; joint < 6; ++joint) {
    palm.Lathe({0xc4925a, 0x8a5a38}, {{0.13f, 0}, {0.19f, 0.4f}, {0, 0.42f}}, {top, {0, 0, -4.0f * joint}});
    top += Euler({0, 0, -4.0f * joint}) * Axis::Up * 0.36f;
  }
  const Color light = Rgb(0x7fd657), dark = Rgb(0x2f9450);
  // Points of a frond's spine: how far out, how high, and how wide the leaf is there.
  const Vector3 spine[] = {{0, 0, 0.04f}, {0.45f, 0.32f, 0.24f}, {0.95f, 0.26f, 0.25f}, {1.4f, -0.2f, 0}};
  // Seven steps of 51.4 degrees close the circle, and the odd fronds are pitched by 14 degrees to
  // break up the crown.
  for (int frond = 0; frond < 7; ++frond) {
    palm.Within({top, {frond % 2 * -14, 51.4f * frond, 0}}, [&] {
      palm.Mirrored([&] {
        for (std::size_t i = 1; i < std::size(spine); ++i) {
          // The spine runs along z, and the leaf hangs to one side of it; the mirror adds the
          // other half. A width of 0.24 puts the leaf's edge 0.24 out and 0.108 down. The last
          // width is 0, which brings the frond to a point.
          const Vector3 a{0, spine[i - 1].y, spine[i - 1].x}, b{0, spine[i].y, spine[i].x}, droop{1, -0.45f, 0};
          palm.Triangle({a, b, a + droop * spine[i - 1].z}, {light, light, dark});
          palm.Triangle({b, b + droop * spine[i].z, a + droop * spine[i - 1].z}, {light, dark, dark});
        }
      });
    });
  }
  for (const float x : {-0.14f, 0.16f}) palm.Sphere(0x6b3f28, top + Vector3(x, -0.12f, -0.14f), 0.12f);
  return {palm.Build(), 0.8f};
}

/// A stack of weathered layers of rock.
Ornament Hoodoo() {
  MeshBuilder rock;
  rock.SetFaceted(true);
  rock.SetSides(6);
  float y = 0;
  for (const Vector2 layer :
       {Vector2(0.85f, 0.55f), Vector2(0.66f, 0.5f), Vector2(0.5f, 0.45f), Vector2(0.62f, 0.32f)}) {
    // One profile of unit height is scaled for each layer, whose numbers are its radius and
    // height. Turn and sideways shift both follow from y: the layers start at 0, 0.55, 1.05 and
    // 1.5, and so turn by 0, 27.5, 52.5 and 75 degrees.
    rock.Lathe({0xe8965a, 0xb2573c}, {{0.9f, 0}, {1, 0.3f}, {0.92f, 0.85f}, {0.76f, 1}, {0, 1}},
               {{0.06f * std::sin(y * 5), y, 0}, {0, y * 50, 0}, {layer.x, layer.y, layer.x}});
    y += layer.y;
  }
  return {rock.Build(), 0.85f};
}

Ornament Obelisk(const Ornaments::Stone& stone) {
  MeshBuilder obelisk;
  obelisk.SetFaceted(true);
  obelisk.SetSides(4);
  // The shaft and its tip share this turn, so that their four faces stay in line.
  const Placement square{.Turn = {0, 45, 0}};
  obelisk.Lathe({stone.Light, stone.Dark}, {{0.7f, 0}, {0.66f, 0.28f}, {0.46f, 0.3f}, {0.33f, 2}}, square);
  obelisk.Lathe(Finish(0xffd54a, 0xf5a21f).Shiny(), {{0.35f, 2}, {0, 2.45f}}, square);
  for (const float y : {0.75f, 1.15f, 1.55f}) {
    // The depth shrinks with the shaft's taper, from 0.60 at the lowest sign to 0.52 at the
    // highest, so each shows equally on both faces.
    obelisk.Box(Finish(0x2fc4c9).Glowing(0.6f), {0.14f, 0.14f, 0.68f - y * 0.105f}, {{0, y, 0}, {0, 0, 45}});
  }
  return {obelisk.Build(), 0.55f, true};
}

Ornament Ribs() {
  MeshBuilder bones(Ornaments::Detail);
  bones.Capsule(OldBone, {0, 0.05f, -0.6f}, {0, 0.05f, 0.7f}, 0.07f);
  bones.Mirrored([&] {
    for (const float z : {-0.3f, 0.05f, 0.4f}) {
      // The ribs shrink towards +z: 1.02, 0.88, then 0.74. The mirror makes each a pair.
      const float size = 0.9f - z * 0.4f;
      bones.Tube(OldBone, {{{0, 0.03f, z}, 0.06f},
                           {Vector3(0.36f * size, 0.16f, z), 0.06f},
                           {Vector3(0.42f * size, 0.46f * size, z), 0.05f},
                           {Vector3(0.22f * size, 0.72f * size, z), 0.02f}});
    }
    bones.Tube(OldBone,
               {{{0.12f, 0.2f, -0.72f}, 0.06f}, {{0.34f, 0.26f, -0.72f}, 0.05f}, {{0.4f, 0.48f, -0.8f}, 0.01f}});
    bones.Sphere(0x4a3038, {0.1f, 0.24f, -0.92f}, 0.055f);
  });
  bones.Capsule(OldBone, {0, 0.12f, -0.8f}, {0, 0.06f, -1.12f}, 0.2f, 0.11f);
  return {bones.Build(), 0.65f, true};
}

Ornament Urns() {
  MeshBuilder urns(Ornaments::Detail);
  // The second urn is smaller and tipped almost flat. Its belly is then 0.29 * 0.7 = 0.2 in
  // radius, so it is raised by 0.16 to rest on the ground instead of sinking in.
  for (const Placement& placement : {Placement{}, Placement{{0.2f, 0.16f, -0.3f}, {-80, -40, 0}, Vector3(0.7f)}}) {
    urns.Lathe({0xe58a55, 0xa84c34},
               {{0.14f, 0}, {0.29f, 0.25f}, {0.27f, 0.42f}, {0.13f, 0.56f}, {0.19f, 0.66f}, {0.13f, 0.66f}}, placement);
    urns.Lathe(0x4a2428, {{0.13f, 0.66f}, {0, 0.62f}}, placement);
    // The band is about 0.01 wider than the urn at both of its edges, so that the two surfaces
    // don't coincide.
    urns.Lathe(0x2fb4b9, {{0.298f, 0.28f}, {0.286f, 0.38f}}, placement);
  }
  return {urns.Build(), 0.42f, true};
}

}

Landscape Desert() {
  using namespace Ornaments;
  using enum EStrip;
  const Stone sandstone{Rgb(0xf0d8a8), Rgb(0xbd8f62), Rgb(0xeac273)},
      redRock{Rgb(0xdb8c5a), Rgb(0x9c4c3a), Rgb(0xe8a468)};
  const Color paving = Rgb(0xd6ae82), joint = Rgb(0x956244);
  const Ornament palm = Palm(), saguaro = Saguaro(), barrel = BarrelCactus(), rocks = Boulders(redRock, 0.55f),
                 hoodoo = Hoodoo();
  const Ornament scrub = Tuft(Rgb(0xd9c25a), Rgb(0x9a7a34), 0.36f), reeds = Tuft(Rgb(0x9bd65a), Rgb(0x3c9450), 0.5f);
  // Slots take the kinds in turn, so listing scrub twice makes it two thirds of what is strewn.
  const std::vector small{scrub, Pebbles(redRock), scrub};
  const std::vector drifts{Ripple(Rgb(0xd4a45c)), Patch(Rgb(0xecca82), 0.42f), Ripple(Rgb(0xd4a45c))};
  // The order of the scatters matters. They claim room one after another, and a slot that finds
  // none is dropped, so the large ornaments come first and the small filling goes around them.
  return {.Road = Rgb(0xbb8860),
          .RoadEdge = Rgb(0xa06a4a),
          .Verge = Rgb(0xe6bf72),
          .VergeEdge = Rgb(0xcf9c54),
          .Terrace = Rgb(0xdcaa5e),
          .Cliff = Rgb(0xcf7648),
          .CliffFoot = Rgb(0x964836),
          .Shallows = Rgb(0x62dcc8),
          .Water = Rgb(0x22aabd),
          .Shadow = Rgb(0x5c2434, 0.32f),
          .Motes = Rgb(0xffe2b0, 0.7f),
          .Wind = {1.2f, 0.1f, -0.8f},
          .Masonry = sandstone,
          .Scatters = {
              {LeftKerb, 1, {Lamp(sandstone)}},
              {Terrace, 6, {hoodoo, palm, saguaro, Boulders(redRock, 0.8f), palm}},
              {LeftVerge, 4, {saguaro, rocks, Obelisk(sandstone), Urns(), palm, RuinedWall(sandstone), barrel}},
              {RightVerge, 5, {barrel, Ribs(), rocks, Urns(), barrel, Column(sandstone, 1), rocks}},
              {FarBank, 3, {palm, rocks, barrel}},
              {Water, 2, {Boulders(redRock, 0.4f)}},
              {Water, 8, {Ripple(Rgb(0xb4f2e6))}},
              {Road, 7, {Flagstones(paving, joint, 6), Flagstones(paving, joint, 1), Flagstones(paving, joint, 4)}},
              {Road, 7, {Patch(Rgb(0xb17d58), 0.4f), Patch(Rgb(0xc49468), 0.5f)}},
              {Road, 8, {Pebbles({paving, joint})}},
              {LeftKerb, 7, small},
              {RightKerb, 7, small},
              {RightVerge, 7, {reeds}},
              {Terrace, 7, {scrub, barrel, scrub}},
              {LeftVerge, 7, drifts},
              {RightVerge, 5, drifts},
              {Terrace, 8, drifts},
          }};
}

}
