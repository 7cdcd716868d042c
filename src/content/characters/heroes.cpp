/*
 * Models six heroes on a common two-legged body. Each function picks its colours, calls Biped and
 * the clothing helpers, then opens single bones with On to add a face, headgear and whatever the
 * hands hold. On builds in frames that were fixed earlier, so those calls come after Biped. Parts
 * given to OnBoth are written for the right side and appear mirrored on the left. Attack is set
 * where it differs from the default slash, and it should match the weapon modelled.
 */
#include "content/characters/biped.h"
#include "content/characters/cast.h"
#include "content/characters/faces.h"
#include "content/characters/gear.h"

namespace Content::Figures {

void Archer(Figure& f) {
  f.Manner.Attack = EAttack::Bow;
  const Finish green{0x62c947, 0x2f8f3c}, moss{0x2f8f4a, 0x1d663c}, hair{0xffb648, 0xe07a22}, linen{0xfff3d6, 0xe5cfa0};
  const Finish russet{0xf0603c, 0xb82c30};
  Biped(f, {green, linen, Leather, moss, Leather}, {.Girth = 0.94f});
  Skirt(f, green, linen, 0.14f);
  Belt(f, Leather, Gold);
  Baldric(f, Leather);
  Cape(f, russet, 0.62f);
  f.On(Body, [&] {
    f.Torus(russet, 0.2f, 0.075f, {{0, 0.58f, 0}});
    // The quiver is modelled upright and tilted as a whole, so its body, rim and arrows stay in
    // line.
    f.Within({{-0.08f, 0.26f, -0.44f}, {-8, 0, 36}}, [&] {
      f.Capsule(Leather, {0, -0.25f, 0}, {0, 0.26f, 0}, 0.1f, 0.13f);
      f.Torus(Gold, 0.125f, 0.03f, {{0, 0.28f, 0}});
      for (const float x : {-0.08f, 0.0f, 0.08f}) {
        // The feathers fan out: at x = 0.08 one sits at 0.096 and leans 12.8 degrees outward,
        // while the middle one stands straight.
        f.Ellipsoid({0xffffff, 0xff5a4a}, {0.045f, 0.16f, 0.03f}, {{x * 1.2f, 0.52f, 0}, {0, 0, -x * 160}});
      }
    });
  });
  f.On(Head, [&] {
    HumanHead(f, FairSkin);
    Hair(f, hair);
    Fringe(f, hair);
    RoundEyes(f, HeadRadii, {.Iris = 0x2c9a48, .Rise = -3, .Frown = 6, .Brows = 0xb85a18});
    Smile(f, HeadRadii, -31, 0.09f);
    f.Mirrored([&] {
      f.Tube(hair, {{{0.3f, 0.22f, 0.18f}, 0.1f}, {{0.39f, 0.04f, 0.17f}, 0.07f}, {{0.37f, -0.16f, 0.19f}, 0.01f}});
    });
    f.Tube(hair, {{{0, -0.05f, -0.36f}, 0.08f}, {{0.06f, -0.14f, -0.5f}, 0.12f}, {{0.2f, -0.42f, -0.5f}, 0.02f}});
    // Hat, brim and feather share one tilted frame, so the hat can be moved or tipped without
    // touching its parts.
    f.Within({{0, 0.24f, -0.02f}, {-12, 0, -6}}, [&] {
      f.Lathe(moss, {{0, -0.02f}, {0.4f, -0.02f}, {0.46f, 0.1f}, {0, 0.08f}}, {.Scale = {0.96f, 1, 1.14f}});
      f.Tube(green, {{{0, 0.06f, 0}, 0.35f},
                     {{0, 0.25f, 0.03f}, 0.24f},
                     {{0.08f, 0.46f, 0.08f}, 0.11f},
                     {{0.3f, 0.56f, 0.06f}, 0.02f}});
      f.Ellipsoid({0xff6a4a, 0xd8283a}, {0.1f, 0.34f, 0.05f}, {{-0.44f, 0.34f, 0}, {12, 0, 26}});
    });
  });
  f.On(HandR, [&] {
    // The bow is symmetric from top to bottom, while Mirrored works from right to left, so the
    // sign of `side` flips y instead.
    for (const float side : {-1.0f, 1.0f}) {
      f.Tube(Wood, {{{0, 0, 0.03f}, 0.055f},
                    {{0, 0.32f * side, 0.05f}, 0.065f},
                    {{0, 0.66f * side, -0.2f}, 0.045f},
                    {{0, 0.84f * side, -0.17f}, 0.025f}});
      f.Sphere(Gold, {0, 0.85f * side, -0.17f}, 0.05f);
      f.Cylinder(Gold, {0, 0.12f * side, 0.04f}, {0, 0.19f * side, 0.05f}, 0.075f);
      const EBone half = side > 0 ? StringTop : StringFoot;
      // The string halves borrow the wing bones, whose usual parent is Body. They have to follow
      // the hand that holds the bow.
      f.Fuse(half, HandR);
      // Each half is fixed at its end of the bow and runs back by the same 0.72, so both meet at y
      // = 0 and z = -0.23. Turning the two bones about these ends bends the string there.
      f.Joint(half, {{0, 0.72f * side, -0.23f}}, [&] {
        f.Details([&] { f.Cylinder(linen, {}, {0, -0.72f * side, 0}, 0.018f); });
      });
    }
    // Modelled at full measure, the arrow is 1.31 long from shaft end to point; the scale leaves
    // about 0.013, which the fist hides. Nocked already follows HandR, so it needs no Fuse.
    f.Joint(Nocked, {.Scale = Vector3(StowedScale)}, [&] {
      f.Details([&] {
        f.Cylinder(DarkLeather, {0, 0, -0.65f}, {0, 0, 0.4f}, 0.03f);
        f.Cone(Steel, {0, 0, 0.36f}, {0, 0, 0.66f}, 0.1f);
      });
    });
  });
}

void Paladin(Figure& f) {
  const Finish blue{0x4a94f5, 0x2450b8};
  Biped(f, {Steel, Iron, Steel, Iron, Steel}, {.Girth = 1.08f, .Brawn = 1.08f});
  Skirt(f, blue, Gold, 0.2f);
  Belt(f, Leather, Gold);
  Cape(f, blue, 0.95f);
  // This star is on the Tail bone and moves with it, while the one on the chest below belongs to
  // Body.
  f.On(Tail, [&] { Star(f, Gold, 8, 0.17f, {{0, -0.56f, -0.07f}}); });
  f.On(Body, [&] { Star(f, Gold, 4, 0.16f, {{0, 0.36f, 0.262f}}); });
  f.OnBoth(ArmR, [&] { Pauldron(f, Steel, Gold); });
  f.On(Head, [&] {
    HumanHead(f, FairSkin);
    RoundEyes(f, HeadRadii, {.Iris = 0x2f7fe0, .Rise = -4, .Brows = 0xc98a2a});
    Smile(f, HeadRadii, -32, 0.08f);
    // Tipping the helmet back by 36 degrees raises its front edge clear of the face. The gold ring
    // is in the same frame and is widened by 1.06, to about 0.47, to match the dome's x radius.
    f.Within({{0, 0.02f, -0.01f}, {-36, 0, 0}}, [&] {
      f.Dome(Steel, {0.47f, 0.46f, 0.44f});
      f.Torus(Gold, 0.44f, 0.04f, {.Scale = {1.06f, 1, 1}});
    });
    Gem(f, {0x9fe8ff, 0x2a8cf0}, {0, 0.33f, 0.37f}, 0.07f);
    f.Mirrored([&] {
      f.Ellipsoid(Steel, {0.08f, 0.2f, 0.17f}, {{0.39f, -0.1f, 0.04f}, {0, -14, -12}});
      // The wing is drawn flat, spreading along +x, then turned 22 degrees about y so that it
      // sweeps toward the back.
      f.Extrude({0xffffff, 0xffe9a8},
                {{0, 0},
                 {0.2f, 0.06f},
                 {0.16f, 0.14f},
                 {0.3f, 0.24f},
                 {0.21f, 0.29f},
                 {0.32f, 0.5f},
                 {0.04f, 0.32f},
                 {-0.04f, 0.14f}},
                0.06f, {{0.42f, 0.08f, -0.02f}, {0, 22, 0}}, 0.015f);
    });
    f.Tube(blue, {{{0, 0.44f, 0.02f}, 0.06f},
                  {{0, 0.62f, -0.12f}, 0.14f},
                  {{0, 0.52f, -0.44f}, 0.13f},
                  {{0, 0.2f, -0.6f}, 0.02f}});
  });
  // Sword adds 0.22 to the blade's width for the guard, which is 0.48 wide here.
  f.On(HandR, [&] { Sword(f, Steel, Gold, 1.1f, 0.26f); });
  f.On(HandL, [&] {
    KiteShield(f, blue, Gold);
    // The x of 0.03 repeats the shield's own offset from the grip, and z = 0.2 brings the star in
    // front of the shield, which is placed at 0.14.
    Star(f, Gold, 8, 0.2f, {{0.03f, 0.02f, 0.2f}});
  });
}

void Mage(Figure& f) {
  f.Manner.Attack = EAttack::Staff;
  const Finish robe{0x4f7df2, 0x2f3fb0}, beard{0xffffff, 0xcfd8ee};
  Biped(f, {robe, robe, FairSkin, robe, Leather});
  Skirt(f, robe, Gold, 0.44f);
  Belt(f, {0xff8a3c, 0xe0522a}, Gold);
  Cape(f, {0xff8a3c, 0xd6402c}, 0.8f);
  f.On(Tail, [&] { Star(f, Gold, 5, 0.15f, {{0, -0.5f, -0.07f}}); });
  f.OnBoth(ArmR, [&] {
    // The sleeve widens from 0.11 to 0.165 toward the wrist. Its gold hem is centred on the
    // sleeve's lower end, so the two must move together.
    f.Cylinder(robe, {0.02f, -0.1f, 0}, {0.04f, -0.35f, 0}, 0.11f, 0.165f);
    f.Torus(Gold, 0.155f, 0.028f, {{0.04f, -0.35f, 0}});
  });
  f.On(Head, [&] {
    HumanHead(f, FairSkin);
    Hair(f, beard);
    RoundEyes(f, HeadRadii, {.Iris = 0x3a6fe0, .Size = 0.092f, .Frown = 4, .Brows = 0xffffff});
    // The beard starts inside the chin with a wide radius and tapers down and forward, so no seam
    // shows where it leaves the face.
    f.Tube(beard, {{{0, -0.22f, 0.12f}, 0.27f}, {{0, -0.42f, 0.27f}, 0.2f}, {{0, -0.74f, 0.36f}, 0.02f}});
    f.Mirrored([&] {
      f.Tube(beard, {{{0.03f, -0.16f, 0.38f}, 0.05f}, {{0.15f, -0.2f, 0.37f}, 0.065f}, {{0.3f, -0.15f, 0.33f}, 0.01f}});
    });
    f.Sphere(0xf7a583, {0, -0.09f, 0.39f}, 0.065f);
    f.Within({{0, 0.25f, -0.02f}, {-14, 0, 5}}, [&] {
      f.Lathe(robe, {{0, -0.02f}, {0.58f, -0.05f}, {0.57f, 0}, {0.36f, 0.06f}});
      // The cone begins with the radius at which the brim's profile ends, 0.36. The band further
      // down starts a little wider, at 0.385, so that it wraps around the cone.
      f.Tube(robe, {{{0, 0.03f, 0}, 0.36f},
                    {{0, 0.3f, 0.03f}, 0.24f},
                    {{-0.06f, 0.6f, 0.08f}, 0.13f},
                    {{-0.3f, 0.72f, 0.1f}, 0.03f}});
      f.Cylinder({0xff8a3c, 0xe0522a}, {0, 0.04f, 0}, {0, 0.16f, 0}, 0.385f, 0.335f);
      Star(f, Gold, 5, 0.13f, {{0, 0.13f, 0.365f}, {-20, 0, 0}});
      // Covers the tip of the bent cone and has to follow the last point of that tube.
      f.Sphere(Gold, {-0.33f, 0.71f, 0.1f}, 0.06f);
    });
  });
  f.On(HandR, [&] {
    Shaft(f, Wood, 0.82f, -0.6f);
    // With radius 0.22 around 1.03, the ring's lowest point is 0.81, just inside the top of the
    // shaft at 0.82. Its 250 degrees leave a gap at the top for the flame, which reaches about
    // 1.39, beyond the ring's 1.25.
    f.Torus(Gold, 0.22f, 0.045f, {{0, 1.03f, 0}, {90, 0, 0}}, 250);
    Flame(f, {0xfff08a, 0xff6a1e}, {0, 1.05f, 0}, 0.16f);
  });
}

void Warrior(Figure& f) {
  f.Manner.Attack = EAttack::Cleave;
  const Finish red{0xf0503c, 0xb02430}, beard{0xff8a30, 0xd2481c}, fur{0xfff2dc, 0xc9b08f};
  Biped(f, {red, TanSkin, Leather, DarkLeather, Leather}, {.Girth = 1.2f, .Brawn = 1.25f});
  Skirt(f, red, fur, 0.18f);
  Belt(f, DarkLeather, Gold);
  Cape(f, red, 0.7f);
  f.On(Body, [&] {
    // The tufts run from 60 to 300 degrees in steps of 40. Zero is straight ahead, so the collar
    // stays open over 120 degrees at the front.
    for (int tuft = 0; tuft < 7; ++tuft) {
      f.Sphere(fur, Euler({0, 60.0f + 40 * tuft, 0}) * Vector3(0, 0.54f, 0.24f), 0.125f);
    }
  });
  // Just the left shoulder is armoured, hence On and not OnBoth as for the other heroes with
  // pauldrons.
  f.On(ArmL, [&] { Pauldron(f, Iron, Gold, 0.19f); });
  f.OnBoth(LegR, [&] { f.Torus(fur, 0.125f, 0.05f, {{0, -0.3f, 0}}); });
  f.On(Head, [&] {
    HumanHead(f, TanSkin);
    Hair(f, beard);
    RoundEyes(f, HeadRadii, {.Iris = 0x3d86c8, .Size = 0.09f, .Rise = -2, .Frown = 20, .Brows = 0xd2481c});
    f.Ellipsoid(beard, {0.36f, 0.2f, 0.26f}, {{0, -0.29f, 0.14f}});
    f.Mirrored([&] {
      f.Tube(beard, {{{0.03f, -0.15f, 0.38f}, 0.05f},
                     {{0.16f, -0.2f, 0.38f}, 0.07f},
                     {{0.2f, -0.42f, 0.38f}, 0.06f},
                     {{0.2f, -0.62f, 0.36f}, 0.03f}});
      // The ring sits on the braid between its points at -0.42 and -0.62, and has to be moved
      // along with them.
      f.Torus(Gold, 0.055f, 0.025f, {{0.2f, -0.47f, 0.38f}});
      f.Tube(Ivory, {{{0.36f, 0.24f, 0}, 0.12f}, {{0.6f, 0.34f, 0.02f}, 0.1f}, {{0.64f, 0.7f, 0.06f}, 0.01f}});
    });
    f.Details([&] { f.Box(0xffffff, {0.15f, 0.05f, 0.04f}, {{0, -0.25f, 0.39f}}, 0.015f); });
    // A tilt of 16 degrees lifts the front of the helmet above the brows; ring and spike share the
    // frame and tilt with it.
    f.Within({{0, 0.13f, -0.01f}, {-16, 0, 0}}, [&] {
      f.Dome(Iron, {0.43f, 0.36f, 0.4f});
      f.Torus(Gold, 0.4f, 0.05f, {.Scale = {1.07f, 1, 1}});
      f.Cone(Gold, {0, 0.33f, 0}, {0, 0.52f, 0}, 0.07f);
    });
  });
  f.On(HandR, [&] {
    Shaft(f, Wood, 1.08f, -0.3f);
    f.Mirrored([&] {
      // The outline starts at x = 0, so the blade and its mirror image meet in the middle of the
      // shaft. The gold block after them, centred at the same height of 0.86, covers the join.
      f.Extrude(Steel,
                {{0, 0.1f},
                 {0.16f, 0.13f},
                 {0.3f, 0.34f},
                 {0.43f, 0.18f},
                 {0.47f, 0},
                 {0.43f, -0.18f},
                 {0.3f, -0.34f},
                 {0.16f, -0.13f},
                 {0, -0.1f}},
                0.09f, {{0, 0.86f, 0}}, 0.06f);
    });
    f.Box(Gold, {0.16f, 0.28f, 0.14f}, {{0, 0.86f, 0}}, 0.04f);
    // The spike starts exactly where the shaft ends, at 1.08, so a longer shaft needs both numbers
    // changed.
    f.Cone(Steel, {0, 1.08f, 0}, {0, 1.28f, 0}, 0.06f);
  });
}

void Warlock(Figure& f) {
  f.Manner.Attack = EAttack::Staff;
  const Finish robe{0x9450e0, 0x4d2490}, night{0x56328a, 0x341e5a}, fel{0xd8ff7a, 0x38d048}, horn{0xfff0d0, 0x9c8070};
  const Finish skin{0xe9ddf5, 0xc4aee0};
  Biped(f, {robe, night, skin, night, night}, {.Girth = 0.95f});
  Skirt(f, robe, fel, 0.46f);
  Belt(f, night, Ivory);
  Cape(f, {0x3fae5a, 0x1c6a4c}, 0.9f);
  // Drawn glowing, unlike the gold stars of the other capes, and again on the Tail bone so that it
  // moves with it.
  f.On(Tail, [&] { Star(f, fel.Glowing(), 6, 0.17f, {{0, -0.58f, -0.07f}}); });
  f.On(Body, [&] { Gem(f, fel, {0, 0.38f, 0.28f}, 0.07f); });
  f.OnBoth(ArmR, [&] {
    Pauldron(f, night, Gold, 0.19f);
    f.Cone(horn, {0.08f, 0.08f, 0}, {0.28f, 0.3f, 0}, 0.07f);
  });
  f.On(Head, [&] {
    // A plain ellipsoid with HeadRadii takes the place of HumanHead here. The eyes and the smile
    // are laid out on the same radii, so they still meet the skin.
    f.Ellipsoid(skin, HeadRadii);
    Hood(f, robe, night);
    RoundEyes(f, HeadRadii,
              {.Iris = 0x3fd23c, .Size = 0.095f, .Spread = 22, .Rise = -5, .Frown = 22, .Brows = 0x2a1848});
    Smile(f, HeadRadii, -32, 0.08f);
    Fringe(f, {0xffffff, 0xd8d4ee});
    f.Tube(robe, {{{0, 0.2f, -0.2f}, 0.26f}, {{0, 0.2f, -0.5f}, 0.13f}, {{-0.1f, 0, -0.62f}, 0.03f}});
    f.Sphere(Gold, {-0.11f, -0.04f, -0.63f}, 0.06f);
    f.Mirrored([&] {
      f.Tube(horn, {{{0.25f, 0.34f, 0.05f}, 0.11f},
                    {{0.48f, 0.52f, 0.06f}, 0.095f},
                    {{0.46f, 0.74f, 0.1f}, 0.06f},
                    {{0.3f, 0.88f, 0.14f}, 0.01f}});
    });
  });
  f.On(HandR, [&] {
    Shaft(f, DarkLeather, 0.85f, -0.6f);
    // The staff ends in a skull: a ball, a block set low and forward for the jaw, and two dark
    // sockets. The ball's underside is at 0.98 - 0.18 = 0.8, so it swallows the shaft's top at
    // 0.85.
    f.Sphere(Ivory, {0, 0.98f, 0}, 0.18f);
    f.Box(Ivory, {0.19f, 0.14f, 0.17f}, {{0, 0.83f, 0.05f}}, 0.04f);
    // A socket's centre is about 0.15 from the middle of the ball. With its radius of 0.052 it
    // reaches 0.204, past the ball's 0.18, so it shows as a dark bulge.
    f.Details([&] { f.Mirrored([&] { f.Sphere(Soot, {0.07f, 0.97f, 0.135f}, 0.052f); }); });
    // The bulb reaches down to 1.0, below the skull's top at 1.16, so the flame seems to rise out
    // of the bone.
    Flame(f, fel, {0, 1.16f, -0.05f}, 0.16f);
  });
  f.On(HandL, [&] { Flame(f, fel, {0, 0.24f, 0.04f}, 0.09f); });
}

void Rogue(Figure& f) {
  f.Manner.Attack = EAttack::Stab;
  const Finish teal{0x2fb5b0, 0x17697e}, night{0x4a5480, 0x2c3252}, scarf{0xffd23e, 0xf5901f}, hair{0xf4f6ff, 0x8492c4};
  Biped(f, {teal, FairSkin, night, night, Leather}, {.Girth = 0.9f, .Brawn = 0.95f});
  Skirt(f, teal, night, 0.1f);
  Belt(f, Leather, Steel);
  Baldric(f, Leather);
  f.OnBoth(ArmR, [&] { Pauldron(f, night, teal, 0.16f); });
  f.On(Body, [&] {
    f.Torus(scarf, 0.23f, 0.1f, {{0, 0.58f, 0.01f}, {8, 0, 0}});
    f.Box(Leather, {0.16f, 0.18f, 0.14f}, {{-0.27f, 0.02f, 0.15f}, {0, -50, 0}}, 0.04f);
    // This hero wears no cape, so the Tail bone carries the loose ends of the scarf. It is fixed
    // here, at the back of the neck.
    f.Joint(Tail, {{0, 0.58f, -0.3f}, {32, 0, 0}}, [&] {
      // The factor makes the two ends unequal: -1 gives a slant of -24 degrees and full length,
      // 0.8 gives 19.2 degrees and 0.64 of the length. Squaring it keeps the y scale positive, as
      // a negative one would flip the first end upward.
      for (const float side : {-1.0f, 0.8f}) {
        f.Extrude(scarf, {{-0.06f, 0}, {0.06f, 0}, {0.12f, -0.85f}, {0, -0.74f}, {-0.12f, -0.85f}}, 0.05f,
                  {{}, {0, 0, 24 * side}, {1, side * side, 1}});
      }
    });
  });
  f.On(Head, [&] {
    HumanHead(f, FairSkin);
    Hair(f, hair);
    RoundEyes(f, HeadRadii, {.Iris = 0xd98a1e, .Rise = -2, .Frown = 18, .Brows = 0x262a4a});
    // A dome turned by 172 degrees is nearly upside down and leans 8 degrees to the front, so it
    // wraps the chin and lower face. The extra 0.04 keeps it outside the skin.
    f.Dome(scarf, HeadRadii + 0.04f, {{0, 0, 0.005f}, {172, 0, 0}}, 66);
    f.Torus(teal, 0.385f, 0.055f, {{0, 0.11f, -0.02f}, {-20, 0, 0}, {1.1f, 1.3f, 1.02f}});
    f.Mirrored([&] { f.Ellipsoid(teal, {0.065f, 0.16f, 0.035f}, {{0.1f, -0.13f, -0.46f}, {14, 0, 38}}); });
    // The locks sweep up and forward, so that from behind they stand out against the road.
    for (const Vector2 lock :
         {Vector2(0, 56), {52, 46}, {-52, 46}, {105, 36}, {-105, 36}, {180, 72}, {150, 38}, {-150, 38}}) {
      const Vector3 root = OnSurface(HeadRadii, lock.x, lock.y).At;
      // Each lock is rooted at 0.85 of the surface point, inside the head, so that its base is
      // hidden. The added offset is the same for all of them and is not mirrored, so the whole
      // head of hair sweeps toward +x.
      f.Cone(hair, root * 0.85f, root * Vector3(1.55f, 1.4f, 1) + Vector3(0.17f, 0.17f, 0.06f), 0.17f);
    }
  });
  // The scale applies about the grip, so the handle stays in the fist while the tip moves from
  // 0.83 to about 0.95. The left hand gets the mirrored blade.
  f.OnBoth(HandR, [&] { f.Within({.Scale = Vector3(1.15f)}, [&] { Dagger(f, Steel, Gold); }); });
}

}
