/*
 * Builds creatures out of simple solids hung on named bones. Each builder writes into the Figure
 * it is handed: it sets a gait and an attack, picks finishes, then opens joints and draws inside
 * them, so a position in a nested call counts from the frame around it. The crawling ones get
 * their legs from one shared helper, which alternates them between two leg bones. Throughout, y is
 * up and the face looks along +z. A vector of half-sizes often serves both a solid and whatever
 * sits on its surface, which keeps the two together when the size changes.
 */
#include "content/characters/cast.h"
#include "content/characters/faces.h"
#include "content/characters/gear.h"
#include "content/characters/materials.h"

namespace Content::Figures {
namespace {

/// Pairs of legs around the body, fanned out by the given yaws. They step in two alternating sets.
void CrawlerLegs(Figure& f, std::initializer_list<float> yaws, const Figure::Part& leg) {
  bool leads = true;
  for (const float yaw : yaws) {
    for (const float side : {1.0f, -1.0f}) {
      // Neighbouring legs land on different bones. For the first yaw `leads` is true, so the +x
      // leg goes on LegR and the -x leg on LegL; for the second it is false and they swap. With
      // four yaws, LegR carries the first and third legs of the +x side and the second and fourth
      // of the other. Legs that share a bone cannot move apart from one another.
      f.On(leads == (side > 0) ? LegR : LegL, [&] {
        // The mirroring must stay outside the turn. The leg is drawn along +x and turned first,
        // then the result is reflected, so both legs of a pair reach equally far forward or back.
        // The other way round, a yaw of 48 would swing one leg back and its partner forward.
        f.Within({.Scale = {side, 1, 1}}, [&] { f.Within({.Turn = {0, yaw, 0}}, leg); });
      });
    }
    leads = !leads;
  }
}

}

void Spider(Figure& f) {
  f.Manner = {EGait::Crawler, EAttack::Bite};
  const Finish shell = Finish(0x5c4c88, 0x2c2448).Shiny(0.5f), mark{0xff7a30, 0xf03030};
  // Eyes and marks below are placed on the surfaces of these same ellipsoids, so resize the parts
  // here and not at the calls that draw them.
  const Vector3 skull(0.36f, 0.3f, 0.32f), belly(0.48f, 0.46f, 0.52f);
  CrawlerLegs(f, {-48, -16, 16, 48}, [&] {
    // The leg runs outwards from the hip at x 0.15, up to a knee at 0.82, well above the body's
    // centre at 0.5, and down to a tip at height 0.
    f.Cylinder(shell, {0.15f, 0.45f, 0}, {0.56f, 0.82f, 0}, 0.06f, 0.05f);
    f.Sphere(mark, {0.56f, 0.82f, 0}, 0.075f);
    f.Cylinder(shell, {0.56f, 0.82f, 0}, {0.8f, 0, 0}, 0.07f, 0.015f);
  });
  f.Joint(Body, {{0, 0.5f, 0}}, [&] {
    f.Joint(Tail, {{0, 0.38f, -0.45f}},
            [&] {
              f.Ellipsoid(shell, belly);
              f.Details([&] {
                f.Ellipsoid(mark, {0.13f, 0.17f, 0.035f}, OnSurface(belly, 0, 50));
                f.Mirrored([&] { f.Ellipsoid(mark, {0.07f, 0.11f, 0.03f}, OnSurface(belly, 50, 42)); });
                f.Ellipsoid(mark, {0.09f, 0.12f, 0.03f}, OnSurface(belly, 0, 92));
              });
            },
            {0, -0.3f, 0.35f});
    f.Joint(Head, {{0, 0.05f, 0.24f}}, [&] {
      f.Ellipsoid(shell, skull);
      RoundEyes(f, skull, {.Iris = 0xe82030, .Size = 0.105f, .Spread = 22, .Rise = 10, .White = 0xffe8a0});
      f.Details([&] {
        f.Mirrored([&] {
          for (const Vector2 eye : {Vector2(16, 48), {54, 30}}) {
            // Only the position on the skull is taken, since a ball looks the same however it is
            // turned. The flat marks on the belly need the whole placement to lie along the
            // surface.
            f.Sphere(Finish(0xff5040).Glowing(), OnSurface(skull, eye.x, eye.y).At, 0.048f);
          }
        });
      });
      f.Joint(Jaw, {{0, -0.1f, 0.2f}}, [&] {
        f.Mirrored([&] {
          f.Tube(Ivory, {{{0.13f, 0, 0.04f}, 0.06f}, {{0.15f, -0.12f, 0.16f}, 0.05f}, {{0.06f, -0.28f, 0.18f}, 0.01f}});
        });
      });
    });
  });
}

void Crab(Figure& f) {
  f.Manner = {EGait::Crawler, EAttack::Bite};
  const Finish shell = Finish(0xff7848, 0xd03030).Shiny(0.5f), under{0xffe8c0, 0xf0b888};
  const Vector3 back(0.56f, 0.34f, 0.44f);
  CrawlerLegs(f, {-8, 22, 52}, [&] {
    f.Tube(shell, {{{0.35f, 0.42f, 0}, 0.07f}, {{0.66f, 0.42f, 0}, 0.07f}, {{0.76f, 0, 0}, 0.015f}});
  });
  f.Joint(Body, {{0, 0.52f, 0}}, [&] {
    f.Ellipsoid(shell, back);
    f.Ellipsoid(under, {0.48f, 0.22f, 0.4f}, {{0, -0.13f, 0.05f}});
    Snarl(f, back, 16, 0.17f);
    f.Mirrored([&] {
      for (const Vector2 spike : {Vector2(100, 35), {150, 45}}) {
        // The foot of each spike lies on a back shrunk to 0.95, so it is sunk in the shell and
        // leaves no gap. The tip lies on a back grown by 0.17 and 6 degrees higher, which tilts
        // the spike upwards.
        f.Cone(under, OnSurface(back * 0.95f, spike.x, spike.y).At, OnSurface(back + 0.17f, spike.x, spike.y + 6).At,
               0.07f);
      }
    });
    f.Joint(Head, {{0, 0.26f, 0.18f}}, [&] {
      f.Mirrored([&] {
        f.Cylinder(shell, {0.14f, -0.05f, 0}, {0.18f, 0.28f, 0.03f}, 0.05f);
        f.Sphere(shell, {0.18f, 0.34f, 0.03f}, 0.14f);
      });
      f.Within({{0, 0.35f, 0}}, [&] {
        // The eyes go on an imagined ellipsoid, not on a drawn one. Its great width lets a small
        // yaw reach the stalks: 1.3 * sin 8° is about 0.18, the stalks' own x. Its other
        // half-sizes, 0.16 and 0.155, slightly exceed the 0.14 of the balls. Move the stalks and
        // these numbers must follow.
        RoundEyes(f, {1.3f, 0.16f, 0.155f}, {.Size = 0.11f, .Spread = 8, .Rise = 12, .Frown = 22, .Brows = 0x801828});
      });
    });
    f.Joints(ArmR, {{0.42f, 0, 0.2f}}, [&] { f.Capsule(shell, {}, {0.16f, 0.16f, 0.2f}, 0.08f); });
    // The claws are drawn arm by arm, apart from the shape that both arms share, because the one
    // on ArmR is 1.25 times as large.
    for (const EBone arm : {ArmR, ArmL}) {
      f.On(arm, [&] {
        f.Within({{0.17f, 0.3f, 0.24f}, {-8, 0, -8}, Vector3(arm == ArmR ? 1.25f : 1)}, [&] {
          f.Ellipsoid(shell, {0.2f, 0.19f, 0.15f});
          f.Tube(shell, {{{0.08f, 0.05f, 0}, 0.12f}, {{0.14f, 0.28f, 0}, 0.1f}, {{0, 0.52f, 0}, 0.01f}});
          f.Tube(under, {{{-0.1f, 0.06f, 0}, 0.08f}, {{-0.16f, 0.22f, 0}, 0.06f}, {{-0.1f, 0.38f, 0}, 0.01f}});
        });
      });
    }
  });
}

void SpikedTurtle(Figure& f) {
  f.Manner = {EGait::Crawler, EAttack::Bite};
  const Finish shell{0x4ca860, 0x1e6448}, skin{0xf0d088, 0xc89850}, rim{0xa86838, 0x784020};
  const Vector3 dome(0.6f, 0.62f, 0.62f), skull(0.3f, 0.27f, 0.3f);
  CrawlerLegs(f, {-42, 45}, [&] {
    f.Capsule(skin, {0.45f, 0.32f, 0}, {0.58f, 0.13f, 0}, 0.13f, 0.15f);
    // The claws are given along +z, while the leg runs along +x. The quarter turn points them
    // outwards from the foot.
    f.Within({{0.68f, 0.07f, 0}, {0, 90, 0}}, [&] { Claws(f, {}, {0, -0.03f, 0.12f}, 0.07f); });
  });
  f.Joint(Body, {{0, 0.4f, -0.05f}}, [&] {
    f.Chiselled(9, [&] { f.Dome(shell, dome); });
    f.Torus(rim, 0.58f, 0.08f);
    // A dome bulges upwards, so half a turn about x makes it the underside of the shell. The
    // beak's lower half is turned over in the same way.
    f.Dome(rim, {0.54f, 0.2f, 0.56f}, {.Turn = {180, 0, 0}});
    const auto spike = [&](float yaw, float rise, float length) {
      f.Within(OnSurface(dome * 0.92f, yaw, rise), [&] {
        f.Chiselled(4, [&] { f.Cone(Iron, {}, {0, 0, length}, 0.14f); });
        f.Details([&] { f.Cylinder(0x9cd868, {0, 0, -0.04f}, {0, 0, 0.06f}, 0.25f, 0.19f); });
      });
    };
    spike(0, 90, 0.42f);
    // The yaws are 30, 90, 150, 210, 270 and 330. None falls on 0 or 180, which leaves room for
    // the head in front and the tail behind.
    for (int index = 0; index < 6; ++index) spike(30.0f + 60 * index, 40, 0.35f);
    f.Joint(Tail, {{0, -0.05f, -0.55f}}, [&] { f.Cone(skin, {}, {0, 0.05f, -0.35f}, 0.11f); });
    f.Joint(Head, {{0, 0.18f, 0.74f}, {-8, 0, 0}, Vector3(1.12f)},
            [&] {
              f.Capsule(skin, {0, -0.14f, -0.3f}, {0, -0.06f, -0.05f}, 0.16f);
              f.Ellipsoid(skin, skull);
              RoundEyes(f, skull, {.Size = 0.09f, .Spread = 30, .Rise = 16, .Frown = 22, .Brows = 0x784020});
              f.Dome(rim, {0.17f, 0.12f, 0.17f}, {{0, -0.09f, 0.22f}});
              f.Joint(Jaw, {{0, -0.11f, 0.05f}}, [&] {
                f.Dome(rim, {0.15f, 0.09f, 0.16f}, {{0, -0.01f, 0.15f}, {190, 0, 0}});
              });
            },
            {0, -0.1f, -0.3f});
  });
}

void Slime(Figure& f) {
  f.Manner = {EGait::Hopper, EAttack::Bite};
  const Finish jelly = Finish(0xc0f050, 0x40b048).Shiny(0.8f).Glowing(0.2f);
  const Vector3 blob(0.62f, 0.62f, 0.6f);
  f.Joint(Body, {}, [&] {
    for (const Vector3 drip :
         {Vector3(0.48f, 0.22f, 0.28f), {-0.52f, 0.19f, 0.2f}, {-0.2f, 0.16f, 0.55f}, {0.3f, 0.2f, -0.45f}}) {
      // `drip.y` is a size, not a height: a drip of 0.2 is 0.2 tall and 0.24 in half-width, and
      // stands at height 0.
      f.Dome(Finish(0x68c84c, 0x40b048).Shiny(0.8f).Glowing(0.2f), Vector3(1.2f, 1, 1.2f) * drip.y,
             {{drip.x, 0, drip.z}});
    }
    f.Within({{0, 0.34f, 0}}, [&] {
      // The lift of 0.34 brings the cut edge of the blob to the ground: 0.62 * cos 123° is about
      // -0.34. A change to the blob's height, the cut or the lift calls for the others to change
      // too.
      f.Dome(jelly, blob, {}, 123);
      RoundEyes(f, blob, {.Iris = 0x8c4818, .Size = 0.135f, .Spread = 22, .Rise = 24, .Frown = 16, .Brows = 0x246c30});
      Snarl(f, blob, 0, 0.18f);
      // Each vector packs a yaw, a rise and a size, not a point.
      for (const Vector3 bubble : {Vector3(-52, 40, 0.07f), {-36, 58, 0.045f}, {62, 8, 0.05f}}) {
        Patch(f, Finish(0xf0ffc0).Glowing(0.6f), Vector2(bubble.z), OnSurface(blob, bubble.x, bubble.y));
      }
      // What is left of the last one who tried.
      f.Within({{-0.42f, 0.98f, -0.2f}, {-12, 0, 205}, Vector3(0.9f)}, [&] { Sword(f, Steel, Gold, 0.7f, 0.2f); });
    });
  });
  // It is all face: a nod must not carry the eyes off the body.
  f.Fuse(Eyes, Body);
}

void HungryChest(Figure& f) {
  f.Manner = {EGait::Hopper, EAttack::Bite};
  const Finish planks{0xa8548c, 0x642c60};
  const auto teeth = [&](float y, float length) {
    for (const float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) f.Cone(Ivory, {x, y, 0.74f}, {x, y + length, 0.76f}, 0.08f);
    f.Mirrored([&] {
      for (const float z : {0.32f, 0.54f}) f.Cone(Ivory, {0.46f, y, z}, {0.46f, y + length * 0.8f, z}, 0.07f);
    });
  };
  // The joint lies at the back edge of the chest, half its depth of 0.84 behind the middle. The
  // boxes are therefore centred at z 0.42, which puts them back over the figure's origin.
  f.Joint(Body, {{0, 0, -0.42f}},
          [&] {
            f.Box(planks, {1.1f, 0.5f, 0.84f}, {{0, 0.33f, 0.42f}}, 0.05f);
            f.Box(Gold, {1.17f, 0.1f, 0.91f}, {{0, 0.54f, 0.42f}}, 0.03f);
            f.Details([&] { f.Box(Gullet, {0.98f, 0.04f, 0.72f}, {{0, 0.585f, 0.42f}}); });
            f.Mirrored([&] {
              f.Box(Gold, {0.13f, 0.48f, 0.89f}, {{0.42f, 0.3f, 0.42f}}, 0.03f);
              for (const float z : {0.1f, 0.76f}) f.Dome(DarkLeather, {0.13f, 0.14f, 0.16f}, {{0.46f, 0, z}});
            });
            // The same teeth serve both halves. Here they rise from the box's top at 0.58; in the
            // lid a negative length makes them hang down.
            teeth(0.58f, 0.17f);
            // Halving the height flattens the round tube into a tongue, but it halves the points'
            // heights as well: 1.15 becomes 0.575, about level with the top of the box, and the
            // tip at 0.55 hangs at 0.275 in front of it.
            f.Within({.Scale = {1, 0.5f, 1}}, [&] {
              f.Tube(Tongue, {{{0, 1.15f, 0.2f}, 0.14f},
                              {{0.05f, 1.26f, 0.75f}, 0.17f},
                              {{0.1f, 0.98f, 1}, 0.16f},
                              {{0.14f, 0.55f, 1.04f}, 0.1f}});
            });
            // The lid hinges at the back, on top of the box: 0.33 + 0.5 / 2 = 0.58. Its parts all
            // reach forward from there, so the turn of -30 lifts the front and opens the mouth.
            f.Joint(Head, {{0, 0.58f, 0}, {-30, 0, 0}}, [&] {
              f.Box(planks, {1.1f, 0.42f, 0.84f}, {{0, 0.22f, 0.42f}}, 0.17f);
              f.Box(Gold, {1.17f, 0.1f, 0.91f}, {{0, 0.04f, 0.42f}}, 0.03f);
              f.Mirrored([&] { f.Box(Gold, {0.13f, 0.45f, 0.89f}, {{0.44f, 0.23f, 0.42f}}, 0.06f); });
              f.Details([&] { f.Box(Gullet, {0.98f, 0.04f, 0.72f}, {{0, -0.005f, 0.42f}}); });
              teeth(0, -0.2f);
              f.Within({{0, 0.25f, 0.66f}}, [&] {
                RoundEyes(f, {1.4f, 0.19f, 0.19f},
                          {.Iris = 0xe83020,
                           .Size = 0.115f,
                           .Spread = 8,
                           .Rise = 0,
                           .Frown = 22,
                           .Brows = 0x301430,
                           .White = 0xfff0a0});
              });
            });
          },
          {0, 0, 0.42f});
}

void Worm(Figure& f) {
  f.Manner = {EGait::Stalk, EAttack::Bite};
  const Finish flesh{0xffa890, 0xd05868}, plate{0xb04868, 0x782c58};
  const auto segment = [&](Vector3 at, float radius, float lean) {
    f.Within({at, {lean, 0, 0}}, [&] {
      f.Ellipsoid(flesh, {radius, radius * 0.66f, radius});
      f.Mirrored([&] { f.Cone(plate, {radius * 0.85f, 0, 0}, {radius + 0.2f, 0.08f, -0.04f}, 0.08f); });
    });
  };
  f.Joint(Tail, {{0, 0.2f, -0.2f}}, [&] {
    f.Sphere(flesh, {-0.1f, 0.06f, -0.22f}, 0.28f);
    f.Sphere(flesh, {-0.36f, 0.02f, -0.44f}, 0.22f);
    f.Sphere(flesh, {-0.6f, 0.06f, -0.42f}, 0.16f);
    f.Cone(plate, {-0.66f, 0.12f, -0.4f}, {-0.78f, 0.45f, -0.34f}, 0.1f);
  });
  f.Joint(Body, {}, [&] {
    segment({0, 0.24f, 0}, 0.42f, 0);
    segment({0, 0.54f, -0.06f}, 0.37f, -12);
  });
  f.Joint(Neck, {{0, 0.65f, -0.08f}}, [&] {
    segment({0, 0.17f, -0.03f}, 0.34f, -4);
    segment({0, 0.44f, 0}, 0.33f, 16);
  });
  // This height counts from the ground, not from the neck. The upper neck segment reaches about
  // 0.65 + 0.44 + 0.22 = 1.31 and the skull begins at 1.44 - 0.41 = 1.03, so they overlap. Raise
  // the neck and the head must be raised with it.
  f.Joint(Head, {{0, 1.44f, 0.1f}},
          [&] {
            const Vector3 skull(0.43f, 0.41f, 0.4f);
            f.Ellipsoid(flesh, skull);
            f.Dome(plate, skull + 0.03f, {.Turn = {-62, 0, 0}}, 72);
            RoundEyes(f, skull,
                      {.Size = 0.09f, .Spread = 32, .Rise = 32, .Frown = 24, .Brows = 0x782c58, .White = 0xfff0a0});
            // The turn of 98 degrees points the local y axis forwards and a little down, so the
            // ring and the teeth can be laid out flat around y. The teeth stand 45 degrees apart
            // and lean in from 0.21 to 0.08 of the axis.
            f.Within({{0, -0.07f, 0.34f}, {98, 0, 0}}, [&] {
              f.Torus(plate, 0.25f, 0.065f);
              f.Details([&] {
                f.Dome(Gullet, {0.24f, 0.075f, 0.24f});
                for (int tooth = 0; tooth < 8; ++tooth) {
                  const Quaternion turn = Euler({0, 45.0f * tooth, 0});
                  f.Cone(Finish(0xffffff).Glowing(0.6f), turn * Vector3(0, 0.05f, 0.21f),
                         turn * Vector3(0, 0.12f, 0.08f), 0.05f);
                }
              });
            });
            f.Mirrored([&] {
              f.Tube(Ivory,
                     {{{0.34f, -0.14f, 0.16f}, 0.08f}, {{0.5f, -0.18f, 0.4f}, 0.06f}, {{0.32f, -0.2f, 0.62f}, 0.01f}});
            });
          },
          {0, -0.3f, -0.05f});
}

void Snapvine(Figure& f) {
  f.Manner = {EGait::Stalk, EAttack::Spit};
  const Finish stem{0x68c840, 0x2c8838}, bulb{0xb060f0, 0x6c30b8}, petal{0xffe860, 0xffa028};
  const auto leaf = [&](const Finish& finish, const Placement& place) {
    f.Extrude(finish, {{0, 0}, {0.17f, 0.18f}, {0.16f, 0.38f}, {0, 0.64f}, {-0.16f, 0.38f}, {-0.17f, 0.18f}}, 0.06f,
              place, 0.05f);
  };
  f.On(Root, [&] {
    f.Dome(Leather, {0.36f, 0.24f, 0.36f});
    for (int index = 0; index < 6; ++index) leaf(stem, {{0, 0.08f, 0}, {68, 30.0f + 60 * index, 0}, Vector3(1.2f)});
  });
  f.Joint(Body, {{0, 0.1f, 0}}, [&] {
    f.Tube(stem, {{{0, 0, 0}, 0.15f}, {{0.06f, 0.3f, 0.04f}, 0.12f}, {{0, 0.6f, -0.08f}, 0.11f}});
    f.Joints(ArmR, {{0.08f, 0.36f, 0}}, [&] { leaf(stem, {{}, {20, 0, -62}}); });
  });
  // The joint sits near the end of the body's stem, 0.1 + 0.6 = 0.7 high and 0.08 back. The stems
  // must go on meeting there if either is reshaped.
  f.Joint(Neck, {{0, 0.68f, -0.08f}}, [&] {
    f.Tube(stem, {{{0, 0, 0}, 0.11f}, {{-0.04f, 0.3f, -0.2f}, 0.1f}, {{0, 0.56f, -0.16f}, 0.13f}});
  });
  f.Joint(Head, {{0, 1.3f, -0.2f}}, [&] {
    for (int index = 0; index < 9; ++index) leaf(petal, {{0, 0, 0.02f}, {-8, 0, 40.0f * index}, {1, 1.08f, 1}});
    const Vector3 lobe(0.4f, 0.34f, 0.42f);
    // Draws one half of the mouth. A negative side flips all of it, teeth and gullet included, so
    // -0.7 gives a lower jaw that is also shallower.
    const auto half = [&](float side) {
      f.Within({.At = {0, 0, 0.34f}, .Scale = {1, side, 1}}, [&] {
        f.Dome(bulb, lobe);
        f.Torus(stem, 0.39f, 0.04f, {.Scale = {1, 1, 1.05f}});
        f.Details([&] { f.Dome(Gullet, {0.36f, 0.02f, 0.38f}, {{0, -0.005f, 0}, {180, 0, 0}}); });
        // The teeth interlock: six over 170 degrees and five over 136 both stand 34 degrees apart,
        // so those of one half face the gaps of the other.
        Teeth(f, {}, {0.33f, 0.35f}, side > 0 ? 6 : 5, -0.15f, side > 0 ? 170 : 136);
      });
    };
    f.Within({.Turn = {-14, 0, 0}}, [&] {
      half(1);
      // The eyes and spines repeat the half's offset of 0.34 to sit on the upper lobe. They stay
      // out of `half`, or the jaw would get them too.
      f.Within({{0, 0, 0.34f}}, [&] {
        RoundEyes(f, lobe, {.Iris = 0xf09010, .Size = 0.09f, .Spread = 26, .Rise = 30, .Frown = 22, .Brows = 0x30185c});
        for (const float rise : {62.0f, 90.0f}) {
          f.Cone(stem, OnSurface(lobe * 0.9f, 0, rise).At, OnSurface(lobe * 1.45f, 0, rise + 8).At, 0.06f);
        }
      });
    });
    // The jaw turns about the head's origin, near the back of the lobes. With the upper half
    // tilted by -14, the mouth stands 34 degrees open.
    f.Joint(Jaw, {.Turn = {20, 0, 0}}, [&] { half(-0.7f); });
  });
}

}
