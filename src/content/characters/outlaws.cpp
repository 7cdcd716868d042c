/*
 * Models five armed figures out of simple solids and shared pieces of gear. Each function takes an
 * empty figure, changes its manner where the defaults do not suit, lays down a body with Biped,
 * dresses it, and then adds shapes to one body part after another, ending with the hands. Shapes
 * inside On are placed relative to that body part, with y up, z to the front and x to the side.
 * Nothing is shared between the functions but the finishes and helpers they call, so each figure
 * can be changed alone.
 */
#include "content/characters/biped.h"
#include "content/characters/cast.h"
#include "content/characters/faces.h"
#include "content/characters/gear.h"

namespace Content::Figures {

void RenegadeGuard(Figure& f) {
  const Finish tabard{0xf0a030, 0xc0621e}, whiskers{0x6a4028, 0x422618};
  Biped(f, {tabard, Iron, Leather, DarkLeather, Leather});
  Skirt(f, tabard, Iron, 0.2f);
  Belt(f, DarkLeather, Iron);
  f.On(Body, [&] { f.Torus(Iron, 0.22f, 0.08f, {{0, 0.56f, 0}}); });
  f.On(Head, [&] {
    HumanHead(f, FairSkin);
    Hair(f, whiskers);
    RoundEyes(f, HeadRadii, {.Size = 0.09f, .Rise = -2, .Frown = 22, .Brows = 0x422618});
    f.Sphere(0xf08a70, {0, -0.1f, 0.39f}, 0.07f);
    f.Mirrored([&] {
      // The moustache starts 0.03 from the middle with a radius of 0.05, so the two mirrored
      // halves overlap and leave no gap under the nose.
      f.Tube(whiskers,
             {{{0.03f, -0.19f, 0.35f}, 0.05f}, {{0.18f, -0.23f, 0.33f}, 0.07f}, {{0.38f, -0.13f, 0.3f}, 0.01f}});
    });
    // The whole helmet is built upright around its own origin and tilted here in one go, so its
    // parts stay aligned when the angle changes.
    f.Within({{0, 0.22f, -0.05f}, {-20, 0, -7}}, [&] {
      // Points of a lathe profile are radius and height. The brim reaches out to 0.58, and its
      // inner edge at 0.37 ends just inside the dome, whose radius is 0.38.
      f.Lathe(Iron, {{0, -0.02f}, {0.58f, -0.07f}, {0.58f, -0.03f}, {0.37f, 0.06f}});
      f.Dome(Steel, {0.38f, 0.34f, 0.38f}, {{0, 0.03f, 0}});
      // The band has to be wider than the dome it wraps: 0.395 against 0.38 at the bottom, 0.385
      // against about 0.366 at the top. Any narrower and the steel would show through.
      f.Cylinder(tabard, {0, 0.04f, 0}, {0, 0.12f, 0}, 0.395f, 0.385f);
      f.Ellipsoid(Iron, {0.035f, 0.2f, 0.3f}, {{0, 0.25f, 0}});
    });
  });
  f.On(HandR, [&] { Sword(f, Steel, Iron, 0.8f, 0.22f); });
  f.On(HandL, [&] { RoundShield(f, {0xd8483a, 0x9c2830}, Iron, 0.34f); });
}

void Marauder(Figure& f) {
  f.Manner.Attack = EAttack::Cleave;
  const Finish crest{0xff5040, 0xc01c38}, breeches{0x4a6a9c, 0x2c3c68};
  Biped(f, {TanSkin, TanSkin, DarkLeather, breeches, DarkLeather}, {.Girth = 1.05f, .Brawn = 1.15f});
  Skirt(f, breeches, Leather, 0.12f);
  Belt(f, crest, Gold);
  Baldric(f, DarkLeather);
  f.On(ArmL, [&] {
    Pauldron(f, Iron, DarkLeather);
    // The tips lie at 1.6 times the z of the bases, 0.128 against 0.08, so the two spikes lean
    // away from each other.
    for (const float z : {-0.08f, 0.08f}) f.Cone(Ivory, {0.08f, 0.1f, z}, {0.22f, 0.34f, z * 1.6f}, 0.06f);
  });
  f.On(Head, [&] {
    HumanHead(f, TanSkin);
    RoundEyes(f, HeadRadii, {.Size = 0.095f, .Frown = 24, .Brows = 0x7a1420});
    Snarl(f, HeadRadii, -33, 0.14f);
    f.Details([&] {
      f.Ellipsoid(0x2a2030, {0.13f, 0.14f, 0.07f}, OnSurface(HeadRadii, -24, 0));
      f.Torus(0x2a2030, 0.38f, 0.022f, {{0, 0.09f, 0}, {0, 0, 24}, {1.08f, 1, 1}});
    });
    f.Torus(Gold, 0.07f, 0.02f, {{0.44f, -0.17f, 0.02f}, {90, 0, 0}});
    // The angles climb from the forehead over the crown at 90 and down the back of the head, 26
    // degrees apart, which makes a crest of five spikes.
    for (const float rise : {46.0f, 72.0f, 98.0f, 124.0f, 150.0f}) {
      const Vector3 root = OnSurface(HeadRadii, 0, rise).At;
      // Starting at 0.85 of the way to the surface sinks the wide base into the head, so no gap
      // opens under it where the skull curves away.
      f.Cone(crest, root * 0.85f, root * 2.05f, 0.13f);
    }
  });
  f.On(HandR, [&] {
    Hilt(f, Gold, 0.4f, 0.3f);
    // The outline runs around the blade, with y along its length. It begins 0.17 up the hilt, so
    // the tip at 1.38 ends up 1.55 above the hand.
    f.Extrude(Steel,
              {{-0.08f, 0},
               {0.09f, 0},
               {0.16f, 0.5f},
               {0.26f, 0.9f},
               {0.16f, 1.16f},
               {-0.16f, 1.38f},
               {-0.08f, 1.04f},
               {-0.17f, 0.96f},
               {-0.07f, 0.6f}},
              0.07f, {{0, 0.17f, 0}}, 0.06f);
  });
}

void Headsman(Figure& f) {
  f.Manner.Attack = EAttack::Cleave;
  const Finish hood{0xd8343c, 0x8c1830}, apron{0x4c4460, 0x2c2840};
  Biped(f, {FairSkin, FairSkin, apron, apron, DarkLeather}, {.Girth = 1.35f, .Brawn = 1.3f, .HeadSize = 0.88f});
  Skirt(f, apron, DarkLeather, 0.24f);
  f.On(Body, [&] {
    f.Ellipsoid(FairSkin, {0.29f, 0.27f, 0.25f}, {{0, 0.24f, 0.08f}});
    // The belly's surface is at about z = 0.327 here, so a sphere that reaches 0.34 shows only as
    // a small bump.
    f.Details([&] { f.Sphere(0xc98060, {0, 0.2f, 0.32f}, 0.02f); });
    f.Torus(DarkLeather, 0.29f, 0.05f, {{0, 0.04f, 0.02f}, {8, 0, 0}, {1, 1.3f, 0.95f}});
    f.Box(Iron, {0.15f, 0.16f, 0.05f}, {{0, 0, 0.335f}}, 0.02f);
    // The cowl is squeezed to 0.86 from front to back, to follow a chest that is wider than it is
    // deep.
    f.Lathe(hood, {{0, 0.44f}, {0.36f, 0.44f}, {0.3f, 0.58f}, {0.18f, 0.7f}}, {.Scale = {1, 1, 0.86f}});
  });
  f.On(Head, [&] {
    f.Ellipsoid(hood, HeadRadii);
    // The peak starts as wide as 0.38 inside the head and thins to 0.02 while it bends to one side
    // and backwards, so that it seems to flop over.
    f.Tube(hood, {{{0, 0.12f, 0}, 0.38f},
                  {{0, 0.45f, -0.03f}, 0.22f},
                  {{0.05f, 0.74f, -0.1f}, 0.1f},
                  {{0.24f, 0.84f, -0.16f}, 0.02f}});
    // The hood takes the place of the head and has exactly its radii. The eyes are set on a
    // surface 0.01 larger, so that they lie on the cloth and not in it.
    GlowingEyes(f, HeadRadii + 0.01f, {.Iris = 0xfff2c8, .Size = 0.1f, .Frown = 14});
    f.Details([&] {
      for (const float yaw : {-14.0f, 0.0f, 14.0f}) f.Box(Soot, {0.035f, 0.11f, 0.03f}, OnSurface(HeadRadii, yaw, -30));
    });
  });
  f.On(HandR, [&] {
    Hilt(f, DarkLeather, 0.36f, 0.3f);
    // The dip to 0.13 between 0.21 and 0.22 is a nick in the cutting edge.
    f.Extrude(Iron,
              {{-0.13f, 0}, {0.17f, 0}, {0.21f, 0.5f}, {0.13f, 0.57f}, {0.22f, 0.64f}, {0.26f, 1.2f}, {-0.17f, 1.12f}},
              0.08f, {{0, 0.18f, 0}}, 0.06f);
    // Longer than the blade is thick, 0.09 against 0.08, so that this reads as a hole from either
    // side. It is not moved up with the blade: 1.12 here is 0.94 along the outline.
    f.Details([&] { f.Cylinder(Soot, {0, 1.12f, -0.045f}, {0, 1.12f, 0.045f}, 0.055f); });
  });
}

void DarkSorcerer(Figure& f) {
  f.Manner.Attack = EAttack::Staff;
  const Finish robe{0x463a6e, 0x241c40}, lining{0xf0407e, 0xa01858}, spell{0xffc0f0, 0xff3cb0},
      skin{0xb8d0c8, 0x84a0a8};
  Biped(f, {robe, lining, skin, robe, robe}, {.Girth = 0.88f, .Brawn = 0.9f});
  Skirt(f, robe, lining, 0.52f);
  Belt(f, lining, Gold);
  Cape(f, lining, 1);
  f.On(Body, [&] {
    f.Mirrored([&] {
      // Half of a ragged collar that stands up behind the shoulders. Its straight side is at x =
      // 0, where it meets its mirror image.
      f.Extrude(lining, {{0, 0}, {0.34f, 0}, {0.72f, 0.38f}, {0.52f, 0.38f}, {0.68f, 0.76f}, {0.4f, 0.6f}, {0, 0.5f}},
                0.05f, {{0, 0.5f, -0.3f}, {-12, -18, 0}});
    });
  });
  f.On(Head, [&] {
    f.Ellipsoid(skin, HeadRadii);
    GlowingEyes(f, HeadRadii, {.Iris = 0xff4cc0, .Frown = 18, .Brows = 0x241c40});
    Snarl(f, HeadRadii, -34, 0.1f);
    f.Cone(skin, {0, -0.07f, 0.34f}, {0, -0.14f, 0.56f}, 0.07f);
    f.Cone(robe, {0, -0.3f, 0.2f}, {0, -0.62f, 0.36f}, 0.1f);
    Hair(f, robe);
    f.Within({{0, 0.2f, -0.03f}, {-14, 0, 0}}, [&] {
      f.Lathe(robe, {{0.37f, 0}, {0.3f, 0.24f}, {0.16f, 0.5f}, {0, 0.78f}});
      f.Torus(Gold, 0.36f, 0.045f, {{0, 0.03f, 0}});
      // At this height the hat has a radius of about 0.33, so a gem centred at 0.36 is partly sunk
      // into it and looks set in place.
      Gem(f, spell, {0, 0.14f, 0.36f}, 0.08f);
    });
  });
  f.On(HandR, [&] {
    Shaft(f, robe, 0.8f, -0.6f);
    // The prongs leave the shaft just below its top, swing out to 0.2 and close in again to 0.14,
    // which cages the gem that spans 0.93 to 1.19.
    f.Mirrored([&] { f.Tube(Gold, {{{0, 0.76f, 0}, 0.055f}, {{0.2f, 0.94f, 0}, 0.05f}, {{0.14f, 1.28f, 0}, 0.01f}}); });
    Gem(f, spell, {0, 1.06f, 0}, 0.13f);
  });
}

void BlackKnight(Figure& f) {
  f.Manner.Size = BossSize;
  const Finish plate = Finish(0x565c7c, 0x262940).Shiny(0.8f), blood{0xe8343c, 0x8c1428}, ember{0xffb040, 0xff3020};
  Biped(f, {plate, plate, plate, blood, plate}, {.Girth = 1.25f, .Brawn = 1.25f, .HeadSize = 0.85f});
  Skirt(f, plate, blood, 0.22f);
  Belt(f, blood, Gold);
  Cape(f, blood, 1.02f);
  f.On(Body, [&] { Gem(f, ember, {0, 0.37f, 0.27f}, 0.075f); });
  f.OnBoth(ArmR, [&] {
    Pauldron(f, plate, Gold, 0.22f);
    f.Cone(Steel, {0.09f, 0.1f, 0}, {0.22f, 0.42f, 0}, 0.075f);
  });
  f.On(Head, [&] {
    // The profile starts and ends at radius 0, so the helmet is a closed solid. No head is
    // modelled beneath it.
    f.Lathe(plate, {{0, -0.38f}, {0.43f, -0.36f}, {0.4f, 0}, {0.41f, 0.24f}, {0.28f, 0.4f}, {0, 0.46f}});
    f.Details([&] {
      // The dark ring reaches 0.42 where the helmet's radius is about 0.40. Only that outer sliver
      // is seen, as the slit that the eyes shine from.
      f.Torus(Soot, 0.36f, 0.06f, {.At = {0, 0.03f, 0}, .Scale = {1, 1.9f, 1}}, 140);
      f.Box(Soot, {0.1f, 0.34f, 0.06f}, {{0, -0.18f, 0.4f}});
      f.Torus(Gold, 0.4f, 0.032f, {{0, 0.18f, 0}});
    });
    // The eyes go by the helmet's girth instead of HeadRadii, for there is no bare face to set
    // them on.
    GlowingEyes(f, Vector3(0.42f), {.Iris = 0xff4020, .Rise = 5, .Frown = 14});
    f.Mirrored([&] {
      f.Tube(Ivory, {{{0.34f, 0.2f, 0}, 0.12f},
                     {{0.62f, 0.3f, 0}, 0.1f},
                     {{0.66f, 0.62f, 0.05f}, 0.07f},
                     {{0.5f, 0.9f, 0.08f}, 0.01f}});
    });
    f.Tube(
        blood,
        {{{0, 0.42f, 0}, 0.07f}, {{0, 0.66f, -0.12f}, 0.14f}, {{0, 0.54f, -0.48f}, 0.12f}, {{0, 0.1f, -0.62f}, 0.02f}});
  });
  f.On(HandR, [&] {
    Sword(f, plate, Gold, 1.25f, 0.3f);
    // Glowing is applied for this strip alone; ember is constant, so the gem on the chest keeps
    // the plain finish.
    f.Details([&] { f.Box(ember.Glowing(), {0.06f, 0.85f, 0.085f}, {{0, 0.68f, 0}}); });
  });
  f.On(HandL, [&] {
    KiteShield(f, blood, plate);
    Star(f, Gold, 3, 0.24f, {{0.03f, 0.04f, 0.2f}, {0, 0, 180}});
  });
}

}
