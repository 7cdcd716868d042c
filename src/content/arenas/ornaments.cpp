/*
 * Shapes the scenery that arenas share, from stones and grass to fences and lamps, around the
 * origin with the ground at height 0. Callers pass colours and sizes, and get back a mesh with the
 * radius it claims. The flat pieces go through AddBlotch and lie at small heights of their own:
 * patches at 0.004, ripples at 0.006, flagstones at 0.008 and 0.026. Keep these apart, or
 * overlapping pieces will flicker.
 */
#include "content/arenas/ornaments.h"

#include "platform/core/random.h"

namespace Content::Ornaments {
namespace {

const Finish Iron(0x4a4660, 0x302c44);
const Finish Ember = Finish(0xffe27a, 0xff8a1f).Glowing();

Vector3 Outward(float degrees) { return Euler({0, degrees, 0}) * Axis::Forward; }

/// A level polygon of uneven radius.
void AddBlotch(MeshBuilder& mesh, Color colour, Vector3 centre, const std::vector<float>& radii, float firstAngle) {
  const auto corner = [&](std::size_t i) {
    return centre + Outward(firstAngle + 360.0f * i / radii.size()) * radii[i % radii.size()];
  };
  // Triangles fan out from corner 0, so seven radii give five triangles. With fewer than three
  // radii, or none, the loop does not run and nothing is drawn.
  for (std::size_t i = 1; i + 1 < radii.size(); ++i) {
    mesh.Triangle({corner(0), corner(i), corner(i + 1)}, {colour, colour, colour});
  }
}

}

Ornament Boulders(const Stone& stone, float size) {
  MeshBuilder mesh;
  mesh.SetFaceted(true);
  const auto rock = [&](Vector3 at, float radius, float height, float lean, int sides) {
    // Position and scale are both multiplied by size, so the whole group grows together and size
    // itself can be returned as the radius.
    const Placement placement{at * size, {lean, lean * 9, -lean / 2}, Vector3(radius, height, radius * 0.85f) * size};
    mesh.SetSides(sides);
    mesh.Lathe({stone.Light, stone.Dark}, {{0.82f, -0.2f}, {1, 0.35f}, {0.72f, 0.84f}, {0, 0.9f}}, placement);
    // Only the largest rock is covered. The cover shares its placement and keeps just outside it:
    // at height 0.84 the rock's radius is 0.72 and the cover's about 0.725.
    if (radius > 0.5f) mesh.Lathe(stone.Cover, {{0.8f, 0.74f}, {0.62f, 0.98f}, {0, 1.06f}}, placement);
  };
  rock({0, 0, 0}, 0.8f, 1.15f, 8, 6);
  rock({0.72f, 0, -0.35f}, 0.42f, 0.58f, -12, 5);
  rock({-0.5f, 0, -0.62f}, 0.3f, 0.36f, 14, 5);
  return {mesh.Build(), size};
}

Ornament Pebbles(const Stone& stone) {
  MeshBuilder mesh;
  mesh.SetSides(5);
  mesh.Lathe({stone.Light, stone.Dark}, {{0.11f, 0}, {0.08f, 0.06f}, {0, 0.075f}});
  mesh.Lathe({stone.Light, stone.Dark}, {{0.065f, 0}, {0, 0.06f}}, {{0.18f, 0, 0.07f}});
  return {mesh.Build(), 0.18f};
}

Ornament Flagstones(Color top, Color edge, int count) {
  MeshBuilder mesh;
  // The count is the seed, so changing the number of stones also changes their shapes and shades.
  Random random(count);
  for (int stone = 0; stone < count; ++stone) {
    // The first stone lies in the middle and the others circle it in steps of 65 degrees. Five
    // stones use 65, 130, 195 and 260; a seventh would come to 390, only 35 degrees from the
    // second, and crowd it.
    const Vector3 centre = stone == 0 ? Vector3(0) : Outward(65.0f * stone) * random.Range(0.56f, 0.62f);
    const float size = stone == 0 ? 0.31f : random.Range(0.19f, 0.27f), angle = random.Range(0.0f, 360.0f);
    std::vector<float> radii(7);
    for (float& radius : radii) radius = size * random.Range(0.86f, 1.08f);
    AddBlotch(mesh, Mix(top, edge, random.Range(0.0f, 0.22f)), centre + Axis::Up * 0.026f, radii, angle);
    // The widened outline is drawn lower and in the edge colour, so it shows as a rim around the
    // top. The top has to be drawn before the radii grow.
    for (float& radius : radii) radius += 0.035f;
    AddBlotch(mesh, edge, centre + Axis::Up * 0.008f, radii, angle);
  }
  return {mesh.Build(), count > 1 ? 0.85f : 0.35f};
}

Ornament Patch(Color colour, float radius) {
  MeshBuilder mesh;
  std::vector<float> radii;
  // The radius swings between 0.72 and 1 of the full one. Fourteen steps of 0.9 make 12.6 radians,
  // almost exactly two turns, so the last corner meets the first without a jump.
  for (int i = 0; i < 14; ++i) radii.push_back(radius * (0.86f + 0.14f * std::cos(0.9f * static_cast<float>(i))));
  AddBlotch(mesh, colour, Axis::Up * 0.004f, radii, 0);
  AddBlotch(mesh, colour, {radius * 1.1f, 0.004f, radius * 0.5f}, std::vector(9, radius * 0.3f), 0);
  return {mesh.Build(), radius * 0.5f};
}

Ornament Ripple(Color colour) {
  MeshBuilder mesh;
  for (const Vector3 stroke : {Vector3(0, 0.5f, 0), Vector3(0.22f, 0.28f, 0.4f)}) {
    // A stroke's y is its length, not a height: a round blotch of radius 1 is squeezed to 0.045
    // across and stretched to 0.5 or 0.28 along.
    mesh.Within({.At = {stroke.x, 0.006f, stroke.z}, .Scale = {0.045f, 1, stroke.y}},
                [&] { AddBlotch(mesh, colour, Vector3(0), std::vector(8, 1.0f), 0); });
  }
  return {mesh.Build(), 0.3f, true};
}

Ornament Tuft(Color tip, Color root, float height) {
  MeshBuilder mesh;
  mesh.SetSides(3);
  for (int blade = 0; blade < 4; ++blade) {
    // The first blade stands upright. The other three move 0.06 outwards and tip 28 degrees the
    // same way, since the lean's z turns them about x and its x about z.
    const Vector3 lean = blade == 0 ? Vector3(0) : Outward(120.0f * blade);
    mesh.Lathe({tip, root}, {{0.065f, 0}, {0, height * (blade == 0 ? 1 : 0.78f)}},
               {lean * 0.06f, {lean.z * 28, 0, -lean.x * 28}});
  }
  return {mesh.Build(), 0.14f};
}

Ornament Column(const Stone& stone, float height) {
  MeshBuilder mesh(Detail);
  const Finish finish(stone.Light, stone.Dark);
  mesh.Box(finish, {0.95f, 0.26f, 0.95f}, {{0, 0.12f, 0}}, 0.05f);
  mesh.SetFaceted(true);
  mesh.SetSides(8);
  mesh.Lathe(finish, {{0.43f, 0.25f}, {0.43f, 0.36f}, {0.33f, 0.44f}});
  constexpr float Drum = 0.5f;
  float y = 0.42f;
  // Whole drums are stacked while they fit. A height of 1.6 gives two, from 0.42 to 1.42, and a
  // height of 1 gives one; below 0.92 there are none, and the broken top sits straight on the
  // base.
  for (; y + Drum <= height; y += Drum) {
    mesh.Lathe({stone.Light, Mix(stone.Light, stone.Dark, 0.5f)},
               {{0.29f, 0}, {0.33f, 0.04f}, {0.32f, Drum}, {0, Drum}},
               {{0.02f * std::sin(y * 7), y, 0}, {0, y * 40, 0}});
  }
  mesh.Lathe(finish, {{0.32f, -0.14f}, {0.32f, 0.12f}, {0, 0.12f}}, {{0, y, 0}, {16, 140, 0}});
  mesh.SetFaceted(false);
  mesh.Dome(stone.Cover, {0.3f, 0.13f, 0.3f}, {{0.02f, y + 0.11f, -0.03f}, {16, 140, 0}});
  mesh.Dome(stone.Cover, {0.3f, 0.2f, 0.36f}, {{0.38f, 0, -0.32f}});
  return {mesh.Build(), 0.55f, true};
}

Ornament RuinedWall(const Stone& stone) {
  MeshBuilder mesh;
  mesh.SetSides(4);
  Random random(3);
  constexpr int Courses[] = {3, 2, 1};
  const Vector3 block{0.5f, 0.36f, 0.66f};
  for (int course = 0; course < 3; ++course) {
    for (int i = 0; i < Courses[course]; ++i) {
      // Each course shifts by 0.55 of a block, so joints do not line up: the lowest blocks centre
      // on -0.68, 0 and 0.68, the next on about -0.31 and 0.37, and the last on 0.07.
      const Vector3 place{0, (course + 0.5f) * block.y, (i - 1 + 0.55f * course) * (block.z + 0.02f)};
      const Color light = Mix(stone.Light, stone.Dark, random.Range(0.0f, 0.35f));
      mesh.Box({light, Mix(light, stone.Dark, 0.6f)}, block, {place, {0, random.Range(-6.0f, 6.0f), 0}}, 0.05f);
    }
  }
  mesh.Box(stone.Cover, {0.53f, 0.12f, 0.6f}, {{0, 3 * block.y, 0.08f}}, 0.06f);
  mesh.Box({stone.Light, stone.Dark}, block * 0.7f, {{0.5f, 0.1f, -0.75f}, {0, 35, 10}}, 0.05f);
  return {mesh.Build(), 0.85f, true};
}

Ornament Fence(Color wood, Color top) {
  MeshBuilder mesh;
  const Finish plank(wood, Mix(wood, Rgb(0x40221a), 0.45f));
  for (const float z : {-0.8f, 0.0f, 0.8f}) {
    const Placement post{{0, 0, z}, {z * 5, 0, 4 - z * 6}};
    mesh.Within(post, [&] {
      mesh.Box(plank, {0.16f, 0.72f, 0.18f}, {{0, 0.36f, 0}});
      mesh.Box(top, {0.19f, 0.07f, 0.21f}, {{0, 0.74f, 0}});
    });
  }
  mesh.Box(wood, {0.06f, 0.13f, 2}, {{0.1f, 0.54f, 0}, {2, 0, 0}});
  mesh.Box(wood, {0.06f, 0.13f, 1.9f}, {{0.1f, 0.26f, 0}, {-3, 0, 0}});
  return {mesh.Build(), 0.7f, true};
}

Ornament Lamp(const Stone& stone) {
  MeshBuilder mesh;
  mesh.SetFaceted(true);
  mesh.SetSides(4);
  const Placement square{.Turn = {0, 45, 0}};
  mesh.Lathe({stone.Light, stone.Dark},
             {{0.36f, 0}, {0.32f, 0.2f}, {0.2f, 0.26f}, {0.15f, 1}, {0.3f, 1.1f}, {0, 1.14f}}, square);
  // This profile is open at both ends; the stone top closes it below, and the roof, which starts
  // at 1.54, covers its upper edge at 1.56.
  mesh.Lathe(Ember, {{0.2f, 1.1f}, {0.26f, 1.56f}}, square);
  mesh.Lathe(Iron, {{0, 1.54f}, {0.35f, 1.54f}, {0.08f, 1.78f}, {0, 1.92f}}, square);
  for (int corner = 0; corner < 4; ++corner) {
    const Vector3 out = Outward(45 + 90.0f * corner);
    mesh.Cylinder(Iron, out * 0.2f + Axis::Up * 1.1f, out * 0.26f + Axis::Up * 1.56f, 0.028f);
  }
  // Without this the glow would be drawn with the lamp's four sides.
  mesh.SetSides(10);
  mesh.SoftDisc(Rgb(0xffc247, 0.3f), 0.6f, {{0.14f, 1.66f, -0.39f}, {-52, -20, 0}});
  return {mesh.Build(), 0.36f, true};
}

}
