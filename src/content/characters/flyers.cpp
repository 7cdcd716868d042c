/*
 * Models five flying figures from simple solids. Each function sets the manner, fixes Body at its
 * height above the model's origin and nests the other bones inside it, so every place is measured
 * from the bone around it. Limbs are fixed in pairs by Joints, and On then adds what only one side
 * carries. The radii of a head are named once where they can be, because the features laid on it
 * must follow the shape that was drawn.
 */
#include "content/characters/cast.h"
#include "content/characters/faces.h"
#include "content/characters/gear.h"
#include "content/characters/materials.h"

namespace Content::Figures {

void Bat(Figure& f) {
  f.Manner = {EGait::Flyer, EAttack::Bite, 1.3f};
  const Finish fur{0x8a5cc8, 0x50348c}, skin{0xe070a8, 0x9c3c80};
  const Vector3 ball(0.38f, 0.36f, 0.34f);
  f.Joint(Body, {{0, 1.1f, 0}}, [&] {
    f.Ellipsoid(fur, {0.22f, 0.24f, 0.2f}, {{0, -0.3f, -0.04f}});
    f.Mirrored([&] { Claws(f, {0.1f, -0.5f, 0}, {0, -0.12f, 0.05f}, 0.04f); });
    // The third triple narrows the wing to 0.7, so the longest finger of BatWing, which ends at
    // 1.04, reaches about 0.73 from the shoulder.
    f.Joints(WingR, {{0.2f, -0.08f, -0.1f}, {-28, 4, 12}, {0.7f, 1, 0.8f}}, [&] { BatWing(f, fur, skin); });
    f.Joint(Head, {{0, 0.05f, 0}}, [&] {
      f.Ellipsoid(fur, ball);
      RoundEyes(f, ball,
                {.Iris = 0xe02838,
                 .Size = 0.11f,
                 .Spread = 26,
                 .Rise = 10,
                 .Frown = 22,
                 .Brows = 0x2c1c50,
                 .White = 0xfff4b0});
      Snarl(f, ball, -27, 0.16f);
      f.Details([&] { f.Ellipsoid(skin, {0.06f, 0.04f, 0.04f}, OnSurface(ball, 0, -6)); });
      f.Mirrored([&] {
        f.Within({{0.2f, 0.22f, 0}, {0, 0, -18}}, [&] {
          f.Extrude(fur, {{-0.13f, 0}, {0.13f, 0}, {0.16f, 0.22f}, {0, 0.52f}, {-0.14f, 0.22f}}, 0.1f, {}, 0.03f);
          // The inner ear is a smaller outline moved 0.04 forward; without the shift it would lie
          // buried in the thicker fur.
          f.Details([&] {
            f.Extrude(skin, {{0, 0.08f}, {0.09f, 0.22f}, {0, 0.4f}, {-0.07f, 0.22f}}, 0.04f, {{0, 0, 0.04f}});
          });
        });
      });
    });
  });
}

void Specter(Figure& f) {
  f.Manner = {EGait::Flyer, EAttack::Spit};
  const Finish shroud = Finish(0xf0fcff, 0x70b8f0).Glowing(0.45f), wisp{0xe0ffff, 0x38b0ff};
  const Vector3 cowl(0.42f, 0.42f, 0.4f);
  f.Joint(Body, {{0, 1, 0}}, [&] {
    f.Lathe(shroud, {{0, -0.3f}, {0.44f, -0.34f}, {0.37f, 0}, {0.26f, 0.36f}});
    // Seven strips ring the hem, about 51.4 degrees apart. The product starts with 360.0f, so the
    // division is not done in integers.
    for (int tatter = 0; tatter < 7; ++tatter) {
      const Quaternion turn = Euler({0, 360.0f * tatter / 7, 0});
      f.Cone(Finish(0x78bcf0, 0x4890e0).Glowing(0.45f), turn * Vector3(0, -0.3f, 0.3f),
             turn * Vector3(0, -0.62f, 0.44f), 0.15f);
    }
    f.Joint(Tail, {{0, -0.3f, 0}}, [&] {
      f.Tube(wisp.Glowing(0.7f), {{{0, 0, 0}, 0.24f}, {{0, -0.35f, -0.1f}, 0.14f}, {{-0.3f, -0.48f, -0.35f}, 0.02f}});
    });
    f.Joints(ArmR, {{0.28f, 0.16f, 0}}, [&] {
      f.Cylinder(shroud, {}, {0.24f, -0.1f, 0.26f}, 0.1f, 0.16f);
      Claws(f, {0.26f, -0.1f, 0.27f}, {0.06f, -0.12f, 0.18f}, 0.06f);
    });
    // The frame of ArmL is mirrored, so x = 0.24 still points away from the body. The links hang
    // at -0.3, -0.41 and -0.52, each turned 90 degrees from the one before so that they interlock
    // like a chain.
    f.On(ArmL, [&] {
      for (int link = 0; link < 3; ++link) {
        f.Torus(Iron, 0.06f, 0.02f, {{0.24f, -0.3f - 0.11f * link, 0.22f}, {90, 90.0f * link, 0}});
      }
    });
    f.On(ArmR, [&] { Flame(f, wisp, {0.34f, 0.14f, 0.42f}, 0.11f); });
    // The last argument puts the pivot 0.3 below the centre of the head, at 0.56 - 0.3 = 0.26
    // above the body's origin, so the head tilts from its base and does not spin in place.
    f.Joint(Head, {{0, 0.56f, 0.02f}},
            [&] {
              f.Ellipsoid(shroud, cowl);
              f.Tube(shroud,
                     {{{0, 0.15f, -0.05f}, 0.33f}, {{0.03f, 0.46f, -0.16f}, 0.16f}, {{0.24f, 0.64f, -0.26f}, 0.02f}});
              // The dark opening is a dome tipped from +y to +z. It is 0.025 larger than the cowl,
              // or it would be hidden inside, and the ring that follows covers its edge.
              f.Details([&] { f.Dome(Finish(0x101838, 0x243c78).Glowing(), cowl + 0.025f, {.Turn = {90, 0, 0}}, 50); });
              f.Torus(shroud, 0.33f, 0.04f, {{0, 0, 0.275f}, {90, 0, 0}});
              // The eyes follow an ellipsoid deeper than the cowl, 0.44 against 0.4, because the
              // dark dome lies over the cowl and would otherwise cover them.
              GlowingEyes(f, {0.36f, 0.4f, 0.44f},
                          {.Iris = 0x50e8ff, .Size = 0.095f, .Spread = 21, .Rise = 5, .Frown = 16});
              f.Details([&] { f.Ellipsoid(wisp.Glowing(), {0.05f, 0.07f, 0.02f}, {{0, -0.15f, 0.41f}}); });
            },
            {0, -0.3f, 0});
  });
}

void EvilEye(Figure& f) {
  f.Manner = {EGait::Flyer, EAttack::Spit, BossSize};
  const Finish hide{0xd060b8, 0x6c2c90}, lid{0x9c3c9c, 0x7c3090};
  const Vector3 ball(0.6f, 0.58f, 0.56f);
  // StalkEyes is the same bone as Nocked, whose usual parent is HandR. Without this the eyes on
  // the stalks would not follow the head.
  f.Fuse(StalkEyes, Head);
  f.Joint(Body, {{0, 1.05f, 0}}, [&] {
    f.Joint(Tail, {{0, -0.4f, 0}}, [&] {
      for (const float yaw : {-140.0f, -50.0f, 50.0f, 140.0f}) {
        f.Within({.Turn = {0, yaw, 0}}, [&] {
          f.Tube(lid, {{{0, 0, 0.2f}, 0.12f}, {{0, -0.3f, 0.28f}, 0.08f}, {{0, -0.4f, 0.52f}, 0.02f}});
        });
      }
    });
    // An empty placement gives the head the body's own origin, since the one ball serves as both.
    f.Joint(Head, {}, [&] {
      f.Ellipsoid(hide, ball);
      // At 95 percent of the radii the eye sits slightly sunk into the ball. The lid reuses the
      // placement but is built outside the Eyes joint, so it stays with the head when the eye
      // shuts.
      const Placement socket = OnSurface(ball * 0.95f, 0, 14);
      f.Joint(Eyes, socket, [&] {
        f.Within({.Scale = {1.2f, 0.9f, 1}}, [&] {
          // Eye sets its iris and pupil toward the nose, which a single eye must not show. At size
          // 0.27 they are off by about -0.038 and -0.043, and the shift of 0.03 brings them nearly
          // to the middle.
          f.Within({{0.03f, 0, 0}}, [&] { Eye(f, {.Iris = 0x28a8f8, .Size = 0.27f}); });
        });
      });
      f.Within(socket, [&] { f.Mirrored([&] { f.Capsule(lid, {0, 0.2f, 0.08f}, {0.33f, 0.3f, -0.08f}, 0.07f); }); });
      f.Details([&] { f.Ellipsoid(Gullet, {0.36f, 0.13f, 0.2f}, {{0, -0.27f, 0.33f}}); });
      Teeth(f, {0, -0.18f, 0.3f}, {0.33f, 0.24f}, 6, -0.13f, 130);
      for (const float lean : {-72.0f, -38.0f, 0.0f, 38.0f, 72.0f}) {
        const Quaternion turn = Euler({0, 0, lean});
        // The 0.14 is added after the turn, so it lifts every stalk straight up. Lean 0 ends at
        // (0, 1, 0.02) and lean 72 at about (-0.82, 0.41, 0.02).
        const Vector3 tip = turn * Vector3(0, 0.86f, 0.02f) + Vector3(0, 0.14f, 0);
        f.Tube(hide,
               {{turn * Vector3(0, 0.48f, -0.1f), 0.09f}, {turn * Vector3(0, 0.78f, -0.16f), 0.055f}, {tip, 0.05f}});
        f.Sphere(hide, tip, 0.135f);
        // This fixes the same bone five times. The empty placement yields the same frame and pivot
        // each time, so the repeats just add eyes; with a placement per stalk, the last one would
        // set the pivot for all.
        f.Joint(StalkEyes, {}, [&] {
          // The offset from the tip is not turned with the stalk, so all five eyes stay upright
          // and look forward, lifted by 15 degrees.
          f.Within({tip + Vector3(0, 0.03f, 0.115f), {-15, 0, 0}}, [&] { Eye(f, {.Iris = 0xffa020, .Size = 0.085f}); });
        });
      }
    });
  });
}

void WingedDemon(Figure& f) {
  f.Manner = {EGait::Flyer, EAttack::Spit, BossSize};
  const Finish skin{0xff6048, 0xb82038}, dark{0x5c2c50, 0x30182e}, web{0xc8488c, 0x6c2860}, fire{0xfff08a, 0xff6a1e};
  const Vector3 skull(0.37f, 0.33f, 0.33f);
  f.Joint(Body, {{0, 0.95f, 0}}, [&] {
    f.Lathe(skin, {{0, -0.25f}, {0.2f, -0.18f}, {0.27f, 0.05f}, {0.34f, 0.26f}, {0, 0.46f}}, {.Scale = {1, 1, 0.8f}});
    f.Torus(Gold, 0.22f, 0.045f, {.At = {0, -0.1f, 0}, .Scale = {1, 1, 0.85f}});
    f.Mirrored([&] {
      f.Tube(dark, {{{0.12f, -0.18f, 0}, 0.14f}, {{0.2f, -0.36f, 0.14f}, 0.11f}, {{0.18f, -0.56f, 0}, 0.06f}});
      f.Cylinder(Gold, {0.18f, -0.54f, 0}, {0.18f, -0.66f, 0.02f}, 0.07f, 0.095f);
    });
    f.Joints(ArmR, {{0.33f, 0.26f, 0}}, [&] {
      f.Tube(skin, {{{0, 0, 0}, 0.12f}, {{0.13f, -0.2f, 0.02f}, 0.085f}, {{0.16f, -0.26f, 0.24f}, 0.08f}});
      f.Sphere(dark, {0.16f, -0.26f, 0.28f}, 0.11f);
    });
    // The flame hovers over the left fist, its centre 0.23 higher: -0.03 against -0.26.
    f.On(ArmL, [&] { Flame(f, fire, {0.16f, -0.03f, 0.32f}, 0.11f); });
    // No hand bone is fixed for this figure, so the trident belongs to the arm. Its grip repeats
    // the place of the fist drawn above, and the two must change together.
    f.On(ArmR, [&] {
      f.Within({{0.16f, -0.26f, 0.28f}, {10, 0, -10}}, [&] {
        Shaft(f, dark, 0.6f);
        f.Torus(Gold, 0.15f, 0.035f, {{0, 0.72f, 0}, {90, 0, 0}}, 180);
        for (const float x : {-0.15f, 0.0f, 0.15f}) {
          // The outer prongs run from 0.7 to 1.02 - 0.0675, about 0.95, and the middle one from
          // 0.6 to 1.02. The outer x equals the ring's radius of 0.15, so those prongs stand on
          // its ends.
          f.Cone(Gold, {x, x == 0 ? 0.6f : 0.7f, 0}, {x, 1.02f - x * x * 3, 0}, 0.05f);
        }
      });
    });
    f.Joints(WingR, {{0.14f, 0.36f, -0.22f}, {-22, 8, 20}, {1, 1.15f, 1}}, [&] { BatWing(f, dark, web); });
    f.Joint(Tail, {{0, -0.15f, -0.15f}}, [&] {
      f.Tube(skin, {{{0, 0, 0}, 0.06f}, {{-0.2f, -0.35f, -0.2f}, 0.045f}, {{-0.55f, -0.3f, -0.2f}, 0.03f}});
      // The barb is laid over the last stretch of the tail, so it has to move when the end of that
      // tube does.
      f.Extrude(dark, {{0, 0.12f}, {-0.24f, 0}, {0, -0.12f}, {-0.04f, 0}}, 0.05f,
                {{-0.5f, -0.31f, -0.2f}, {0, 0, -25}});
    });
    f.Joint(Head, {{0, 0.66f, 0.05f}},
            [&] {
              f.Ellipsoid(skin, skull);
              GlowingEyes(f, skull, {.Iris = 0xffd020, .Spread = 26, .Rise = 6, .Frown = 20, .Brows = 0x30182e});
              Snarl(f, skull, -28, 0.16f);
              f.Cone(dark, {0, -0.27f, 0.15f}, {0, -0.48f, 0.28f}, 0.08f);
              f.Mirrored([&] {
                f.Tube(Ivory,
                       {{{0.18f, 0.22f, 0.05f}, 0.11f}, {{0.38f, 0.42f, 0.02f}, 0.085f}, {{0.28f, 0.72f, 0}, 0.01f}});
                f.Cone(skin, {0.32f, -0.02f, 0}, {0.58f, 0.1f, -0.04f}, 0.09f);
              });
            },
            {0, -0.25f, 0});
  });
}

void Dragon(Figure& f) {
  f.Manner = {EGait::Flyer, EAttack::Spit, BossSize};
  const Finish scales{0x58c850, 0x208058}, belly{0xfff0a0, 0xf5b850}, web{0xffb040, 0xe85a28};
  const Vector3 skull(0.34f, 0.3f, 0.33f);
  f.Joint(Body, {{0, 0.8f, 0}}, [&] {
    f.Ellipsoid(scales, {0.43f, 0.46f, 0.42f});
    f.Details([&] {
      // Going up the front, the bands lie at -24, -5, 14 and 33 degrees and shrink ever faster,
      // with half-widths 0.27, 0.255, 0.21 and 0.135. They sit on an ellipsoid smaller than the
      // body, so only their outer part shows.
      for (int band = 0; band < 4; ++band) {
        f.Ellipsoid(belly, {0.27f - 0.015f * band * band, 0.1f, 0.09f},
                    OnSurface({0.37f, 0.4f, 0.36f}, 0, 19.0f * band - 24));
      }
    });
    f.Mirrored([&] {
      f.Ellipsoid(scales, {0.17f, 0.22f, 0.2f}, {{0.33f, -0.26f, 0.05f}});
      f.Ellipsoid(scales, {0.12f, 0.09f, 0.18f}, {{0.35f, -0.48f, 0.16f}, {25, 0, 0}});
      Claws(f, {0.35f, -0.53f, 0.28f}, {0, -0.07f, 0.11f}, 0.06f);
    });
    f.Joints(ArmR, {{0.33f, 0.2f, 0.18f}}, [&] {
      f.Capsule(scales, {}, {0.04f, -0.12f, 0.22f}, 0.095f, 0.08f);
      Claws(f, {0.04f, -0.14f, 0.26f}, {0, -0.07f, 0.1f}, 0.05f);
    });
    f.Joints(WingR, {{0.2f, 0.36f, -0.26f}, {-22, 8, 20}, {1, 1.2f, 1}}, [&] { BatWing(f, scales, web); });
    f.Joint(Tail, {{0, -0.2f, -0.3f}}, [&] {
      f.Tube(scales, {{{0, 0, 0}, 0.22f},
                      {{-0.15f, -0.2f, -0.4f}, 0.15f},
                      {{-0.55f, -0.2f, -0.55f}, 0.09f},
                      {{-0.78f, 0, -0.45f}, 0.04f}});
      Gem(f, web, {-0.82f, 0.08f, -0.43f}, 0.11f);
    });
    // The neck is fixed before the head. Its frame is then no longer identity, so Joint leaves its
    // pivot alone and it bends at its own foot. Heights add up through the nesting: 0.8 + 0.3 +
    // 0.6 puts the head at 1.7.
    f.Joint(Neck, {{0, 0.3f, 0}}, [&] {
      f.Capsule(scales, {}, {0, 0.4f, 0.08f}, 0.24f, 0.18f);
      f.Joint(
          Head, {{0, 0.6f, 0.12f}},
          [&] {
            f.Ellipsoid(scales, skull);
            f.Box(scales, {0.44f, 0.22f, 0.46f}, {{0, -0.08f, 0.33f}}, 0.1f);
            // These hang from the snout on the Head bone, so they stay up when the jaw drops.
            Teeth(f, {0, -0.17f, 0.34f}, {0.19f, 0.2f}, 5, -0.1f);
            RoundEyes(f, skull,
                      {.Iris = 0xf07010, .Spread = 32, .Rise = 22, .Frown = 24, .Brows = 0x145038, .White = 0xfff6b0});
            f.Mirrored([&] {
              f.Details([&] {
                f.Ellipsoid(Finish(0xff8020).Glowing(), {0.035f, 0.02f, 0.045f}, {{0.1f, 0.025f, 0.47f}});
              });
              f.Tube(Ivory,
                     {{{0.17f, 0.2f, -0.08f}, 0.09f}, {{0.28f, 0.42f, -0.2f}, 0.065f}, {{0.26f, 0.68f, -0.2f}, 0.01f}});
              f.Extrude(web, {{0, 0.1f}, {0.28f, 0.2f}, {0.17f, 0.05f}, {0.28f, -0.04f}, {0, -0.12f}}, 0.04f,
                        {{0.28f, 0, -0.06f}, {0, 18, 0}});
            });
            // Rises beyond 90 degrees pass over the crown to the back of the head. Each spike
            // starts inside the skull, at 0.9 of its radii, and ends 8 degrees further on, which
            // makes it lean backward.
            for (const float rise : {65.0f, 105.0f, 145.0f}) {
              f.Cone(web, OnSurface(skull * 0.9f, 0, rise).At, OnSurface(skull * 1.55f, 0, rise + 8).At, 0.075f);
            }
            // The turn of 10 degrees about x lowers the front of the jaw, so the mouth stands a
            // little open at rest. The joint lies at the rear of the jaw, which therefore swings
            // like a hinge.
            f.Joint(Jaw, {{0, -0.2f, 0.05f}, {10, 0, 0}}, [&] {
              f.Box(belly, {0.38f, 0.11f, 0.46f}, {{0, -0.04f, 0.24f}}, 0.05f);
              f.Details([&] { f.Ellipsoid(Tongue, {0.13f, 0.035f, 0.18f}, {{0, 0.015f, 0.24f}}); });
            });
          },
          {0, -0.2f, 0});
    });
  });
}

}
