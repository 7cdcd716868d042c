/*
 * Builds the look of the snowy arena in the same form as the other landscapes: colours, wind and
 * an ordered list of scatters. The helpers shape firs, ice, drifts, a snowman, bare trees and
 * floes, and share the two finishes for snow and wood. Snowfield() combines them with the common
 * ornaments. Its stone has a snow-coloured cover, so boulders, columns and walls made from it come
 * out snowed over without code of their own.
 */
#include "content/arenas/landscape.h"

namespace Content {

using Ornaments::Ornament;

namespace {

const Finish FreshSnow(0xe2ecfa, 0xa2bce8);
const Finish WetWood(0x7d5540, 0x533630);

// Tiers are stacked from the bottom up, and the claimed radius grows with their number: four tiers
// claim 0.97, three 0.79 and a single one 0.43.
Ornament Fir(const Finish& needles, int tiers) {
  MeshBuilder fir;
  fir.SetFaceted(true);
  fir.SetSides(7);
  fir.Lathe(WetWood, {{0.22f, 0}, {0.15f, 0.6f}});
  for (int tier = 0; tier < tiers; ++tier) {
    // Every tier is 0.2 narrower than the one below. With four the radii are 1.1, 0.9, 0.7 and
    // 0.5, at heights 0.4, 1, 1.6 and 2.2.
    const float radius = 0.3f + 0.2f * static_cast<float>(tiers - tier);
    const Placement placement{{0, 0.4f + 0.6f * tier, 0}, {0, 26.0f * tier, 0}, {radius, 1.05f, radius}};
    fir.Lathe(needles, {{0.9f, 0}, {1, 0.1f}, {0.7f, 0.38f}}, placement);
    // The snow begins at 0.76, just outside the needles, which measure about 0.754 at that height.
    // A tier is some 1.1 tall but the next starts 0.6 higher, so the tiers overlap and only the
    // last shows its tip.
    fir.Lathe(FreshSnow, {{0.76f, 0.33f}, {0.72f, 0.43f}, {0, 1.05f}}, placement);
  }
  return {fir.Build(), 0.25f + 0.18f * tiers};
}

Ornament IceCrystals() {
  MeshBuilder ice;
  ice.SetFaceted(true);
  ice.SetSides(5);
  // The numbers of a spike are its tilt, its heading and its size, not a position. All four grow
  // from the origin.
  for (const Vector3 spike :
       {Vector3(6, 0, 1), Vector3(32, 40, 0.62f), Vector3(38, 170, 0.72f), Vector3(44, 280, 0.48f)}) {
    ice.Lathe(Finish(0xb4f2ff, 0x3a8ee8).Glowing(0.25f).Shiny(0.6f), {{0.14f, 0}, {0.22f, 0.8f}, {0, 1.15f}},
              {.Turn = {spike.x, spike.y, 0}, .Scale = Vector3(spike.z)});
  }
  ice.SetFaceted(false);
  // The snow that hides the shared foot of the spikes should be round, so faceting is turned off
  // and the sides raised before it is drawn.
  ice.SetSides(8);
  ice.Dome(FreshSnow, {0.4f, 0.14f, 0.4f});
  return {ice.Build(), 0.45f};
}

Ornament Snowdrift() {
  MeshBuilder drift(Ornaments::Detail);
  drift.Dome(FreshSnow, {0.5f, 0.26f, 0.42f});
  drift.Dome(FreshSnow, {0.3f, 0.16f, 0.28f}, {{0.42f, 0, 0.16f}});
  return {drift.Build(), 0.45f};
}

Ornament Snowman() {
  MeshBuilder man(Ornaments::Detail);
  // The body's centre is lower than its radius, so it sinks 0.1 into the ground. The head's
  // underside at 0.63 likewise dips below the body's top at 0.74, and the scarf at 0.7 hides the
  // join.
  man.Sphere(FreshSnow, {0, 0.32f, 0}, 0.42f);
  man.Sphere(FreshSnow, {0, 0.92f, 0}, 0.29f);
  man.Torus(0xe8453c, 0.23f, 0.07f, {{0, 0.7f, 0}});
  man.Box(0xe8453c, {0.13f, 0.32f, 0.05f}, {{0.15f, 0.56f, -0.35f}, {25, -20, 8}});
  man.Cone(0xff8a24, {0, 0.93f, -0.25f}, {0, 0.91f, -0.56f}, 0.06f);
  man.Lathe({0x7f8aa3, 0x48506a}, {{0.22f, 0}, {0.16f, 0.28f}, {0, 0.28f}}, {{0, 1.1f, 0.04f}, {14, 0, 8}});
  // Only one eye and one arm are written out; mirroring supplies the other pair.
  man.Mirrored([&] {
    man.Sphere(0x26233a, {0.11f, 1.02f, -0.245f}, 0.04f);
    man.Cylinder(WetWood, {0.3f, 0.52f, 0}, {0.72f, 0.84f, 0}, 0.03f);
  });
  // Marked as made so that it is not turned at random, which could point the face away.
  return {man.Build(), 0.45f, true};
}

Ornament BareTree() {
  MeshBuilder tree(Ornaments::Detail);
  tree.Tube(WetWood,
            {{{0, 0, 0}, 0.22f}, {{0.06f, 0.8f, 0}, 0.14f}, {{-0.08f, 1.5f, 0}, 0.09f}, {{0.05f, 2.1f, 0}, 0.03f}});
  for (int bough = 0; bough < 3; ++bough) {
    // Boughs leave the trunk at 0.7, 1 and 1.3, each turned 130 degrees further and 0.15 smaller
    // than the last, so the highest has 0.7 of the full size.
    tree.Within({{0, 0.7f + 0.3f * bough, 0}, {0, 130.0f * bough, 0}, Vector3(1 - 0.15f * bough)}, [&] {
      tree.Tube(WetWood, {{{0, 0, 0}, 0.09f}, {{0.5f, 0.22f, 0}, 0.07f}, {{0.72f, 0.75f, 0}, 0.02f}});
      // The snow runs about 0.07 above the bough's middle line, so it rests on the upper side.
      tree.Capsule(FreshSnow, {0.18f, 0.15f, 0}, {0.44f, 0.27f, 0}, 0.07f);
    });
  }
  return {tree.Build(), 0.45f};
}

Ornament IceFloe() {
  MeshBuilder floe;
  floe.SetFaceted(true);
  floe.SetSides(6);
  // The outline has radius 1, so each floe's scale sets its real width; the first becomes an oval
  // of 0.45 by 0.36.
  const std::vector<Vector2> slab{{1, 0}, {0.95f, 0.1f}, {0, 0.1f}};
  floe.Lathe({0xe2eefa, 0x8cc4ee}, slab, {.Scale = {0.45f, 1, 0.36f}});
  floe.Lathe({0xe2eefa, 0x8cc4ee}, slab, {{0.5f, 0, 0.4f}, {0, 20, 0}, {0.18f, 0.8f, 0.2f}});
  return {floe.Build(), 0.55f};
}

}

Landscape Snowfield() {
  using namespace Ornaments;
  using enum EStrip;
  const Stone stone{Rgb(0x9ca6c4), Rgb(0x5a6088), Rgb(0xe4ecf8)};
  const Color paving = Rgb(0xa8b6d6), joint = Rgb(0x6a79a2);
  const Ornament tall = Fir({0x2f9a78, 0x175a56}, 4), fir = Fir({0x3aa878, 0x1c6658}, 3),
                 sapling = Fir({0x48b47c, 0x22725c}, 1);
  const Ornament ice = IceCrystals(), drift = Snowdrift(), rocks = Boulders(stone, 0.55f);
  const Ornament straw = Tuft(Rgb(0xc9b48a), Rgb(0x80705e), 0.3f);
  const std::vector small{straw, Pebbles(stone), straw};
  const std::vector crust{Patch(Rgb(0xbed2f0), 0.4f), Ripple(Rgb(0xb0c7ec))};
  // Drifts come before straw and pebbles on both kerbs, and the flat crust comes last on the
  // verges, so small things only get the ground that is left.
  return {.Road = Rgb(0x8fa0c6),
          .RoadEdge = Rgb(0x7082b2),
          .Verge = Rgb(0xcfdef2),
          .VergeEdge = Rgb(0xa4bee8),
          .Terrace = Rgb(0xbad0ee),
          .Cliff = Rgb(0x7482ae),
          .CliffFoot = Rgb(0x4c5482),
          .Shallows = Rgb(0x74c4ea),
          .Water = Rgb(0x3578c8),
          .Shadow = Rgb(0x2a3c8c, 0.3f),
          .Motes = Rgb(0xffffff),
          .Wind = {0.3f, -0.9f, -0.3f},
          .Masonry = stone,
          .Scatters = {
              {LeftKerb, 1, {Lamp(stone)}},
              {Terrace, 7, {tall, fir, tall, fir, Boulders(stone, 0.75f)}},
              {LeftVerge, 4, {fir, ice, Snowman(), BareTree(), RuinedWall(stone), fir, Column(stone, 1.6f)}},
              {RightVerge, 5, {ice, Fence(Rgb(0x96684a), stone.Cover), sapling, rocks, sapling, Column(stone, 1), ice}},
              {FarBank, 3, {fir, rocks, sapling}},
              {Water, 5, {IceFloe()}},
              {Water, 5, {Ripple(Rgb(0xaadcf4))}},
              {Road, 7, {Flagstones(paving, joint, 5), Flagstones(paving, joint, 1), Flagstones(paving, joint, 4)}},
              {Road, 8, {Patch(Rgb(0x8697c0), 0.4f), Patch(Rgb(0xb8cae8), 0.36f), Patch(Rgb(0x9aabd0), 0.5f)}},
              {Road, 6, {Pebbles({paving, joint})}},
              {LeftKerb, 3, {drift}},
              {RightKerb, 3, {drift}},
              {LeftKerb, 6, small},
              {RightKerb, 6, small},
              {Terrace, 6, {drift, sapling}},
              {LeftVerge, 6, crust},
              {RightVerge, 6, crust},
          }};
}

}
