/*
 * Models six two-legged enemies from simple solids, each in one function that fills the Figure it
 * is given. Control runs the same way in each: the manner of moving is set where the default will
 * not do, Biped or BipedJoints lays down the joints, and parts are then added bone by bone, in
 * coordinates that start at that bone's joint. Parts put in a Joint for a jaw, a tail or eyes can
 * be moved by the clips apart from the rest. Nothing is kept between calls; the Figure carries the
 * whole result to MakeMould, which builds the mesh.
 */
#include "content/characters/biped.h"
#include "content/characters/cast.h"
#include "content/characters/faces.h"
#include "content/characters/gear.h"

namespace Content::Figures {

void Orc(Figure& f) {
  // Only this field changes, so the rest of the manner keeps its defaults. In BipedStance, Cleave
  // holds the right arm ready with the club and lets the left one hang.
  f.Manner.Attack = EAttack::Cleave;
  const Finish skin{0x93cc4a, 0x559636}, hair{0x3c3048, 0x221a2c};
  // The finishes go in the order shirt, sleeves, gloves, trousers, boots, so skin in three of them
  // leaves the chest, arms and legs bare.
  Biped(f, {skin, skin, Leather, skin, Leather}, {.Girth = 1.28f, .Brawn = 1.35f, .Stoop = 0.12f});
  Skirt(f, Leather, Ivory, 0.18f);
  Belt(f, DarkLeather, Ivory);
  Baldric(f, DarkLeather);
  f.On(ArmL, [&] { Pauldron(f, {0xd8483a, 0x9c2830}, Iron, 0.18f); });
  // Biped makes no head, so the whole of it is built here.
  f.On(Head, [&] {
    f.Ellipsoid(skin, HeadRadii);
    RoundEyes(f, HeadRadii,
              {.Iris = 0xd83020, .Size = 0.085f, .Rise = 10, .Frown = 24, .Brows = 0x2c4a20, .White = 0xfff2a0});
    f.Box(skin, {0.66f, 0.28f, 0.5f}, {{0, -0.25f, 0.17f}}, 0.13f);
    f.Details([&] { f.Box(Gullet, {0.4f, 0.07f, 0.1f}, {{0, -0.17f, 0.37f}}, 0.03f); });
    Teeth(f, {0, -0.2f, 0.39f}, {0.1f, 0.03f}, 3, 0.08f, 180);
    f.Ellipsoid(0x6aa83c, {0.1f, 0.06f, 0.07f}, {{0, -0.04f, 0.38f}});
    f.Mirrored([&] {
      f.Cone(Ivory, {0.22f, -0.18f, 0.36f}, {0.29f, 0.08f, 0.44f}, 0.065f);
      f.Extrude(skin, {{0, -0.1f}, {0.2f, -0.02f}, {0.34f, 0.2f}, {0, 0.1f}}, 0.08f, {{0.37f, 0.02f, 0}}, 0.02f);
    });
    // Each point of the tube carries its own radius: the hair swells from 0.08 to 0.13 as it
    // rises, then falls back to a thin end. The gold ring sits a third of the way up the first
    // stretch, where the hair is about 0.1 thick, and so shows around it.
    f.Tube(hair, {{{0, 0.34f, -0.04f}, 0.08f}, {{0, 0.58f, -0.08f}, 0.13f}, {{0, 0.62f, -0.36f}, 0.02f}});
    f.Torus(Gold, 0.09f, 0.035f, {{0, 0.42f, -0.04f}});
  });
  f.On(HandR, [&] {
    // The pairs are radius and height. The outline starts and ends at radius 0, which closes the
    // club at both ends, and the fist, at height 0, holds the thin part.
    f.Lathe(Wood,
            {{0, -0.25f}, {0.07f, -0.22f}, {0.06f, 0.2f}, {0.17f, 0.62f}, {0.23f, 0.92f}, {0.16f, 1.08f}, {0, 1.12f}});
    for (int spike = 0; spike < 8; ++spike) {
      // Eight spikes stand 45 degrees apart and take turns between two heights, so each ring has
      // four: even ones at 0.94, odd ones at 0.7. They start 0.16 from the axis, inside the wood,
      // which is about 0.19 thick at the lower ring, so no gap shows at their roots.
      const Vector3 out = Euler({0, 45.0f * spike, 0}) * Axis::Forward, centre(0, spike % 2 ? 0.7f : 0.94f, 0);
      f.Cone(Steel, centre + out * 0.16f, centre + out * 0.37f, 0.06f);
    }
  });
}

void SkeletonSoldier(Figure& f) {
  const Finish rag{0x7a62b8, 0x483878};
  // Biped would add a trunk and limbs of full thickness, so only the joints are taken and the
  // bones are built around them by hand.
  BipedJoints(f, {.Girth = 0.85f});
  Skirt(f, rag, rag, 0.12f);
  f.On(Body, [&] {
    f.Cylinder(Ivory, {0, 0, -0.06f}, {0, 0.7f, -0.03f}, 0.055f);
    // The ribs widen as they go up: radii 0.18, 0.22 and 0.26 at heights 0.22, 0.35 and 0.48.
    for (int rib = 0; rib < 3; ++rib) {
      f.Torus(Ivory, 0.18f + 0.04f * rib, 0.042f, {.At = {0, 0.22f + 0.13f * rib, 0.02f}, .Scale = {1.1f, 1, 0.85f}});
    }
    f.Torus(DarkLeather, 0.24f, 0.05f, {{0, 0.07f, 0}});
  });
  f.OnBoth(ArmR, [&] {
    f.Sphere(Ivory, {}, 0.09f);
    f.Sphere(Ivory, {0.025f, -0.22f, 0}, 0.065f);
    f.Cylinder(Ivory, {}, {0.05f, -0.42f, 0}, 0.042f);
  });
  f.OnBoth(HandR, [&] { f.Sphere(Ivory, {}, 0.095f); });
  f.OnBoth(LegR, [&] {
    f.Cylinder(Ivory, {}, {0, -0.55f, 0}, 0.048f);
    f.Sphere(Ivory, {0, -0.28f, 0.01f}, 0.075f);
    f.Dome(Ivory, {0.1f, 0.1f, 0.18f}, {{0, -0.59f, 0.07f}});
  });
  f.On(Head, [&] {
    const Vector3 skull(0.42f, 0.36f, 0.38f);
    // Lifts the skull and all that is on it by 0.05. The jaw further down is outside this frame
    // and keeps to the head's own origin, so moving one does not move the other.
    f.Within({{0, 0.05f, 0}}, [&] {
      f.Ellipsoid(Ivory, skull);
      f.Details([&] {
        // The sockets lie 0.005 outside the skull, or its surface would cover them.
        f.Mirrored([&] { Patch(f, Soot, {0.135f, 0.125f}, OnSurface(skull + 0.005f, 25, -6, 20)); });
        f.Extrude(Soot, {{0, 0.06f}, {0.05f, -0.04f}, {-0.05f, -0.04f}}, 0.04f, OnSurface(skull, 0, -28));
        f.Extrude(0x8a7a68, {{0, 0.14f}, {0.05f, 0.02f}, {0, -0.01f}, {0.04f, -0.12f}, {-0.04f, 0}, {0.01f, 0.04f}},
                  0.03f, OnSurface(skull, -22, 42));
        const Vector3 spark = OnSurface(skull + 0.025f, 23, -6).At;
        // Only the sparks belong to the Eyes joint. A blink flattens that joint, so the lights go
        // out while the dark sockets stay as they are.
        f.Joint(
            Eyes, {}, [&] { f.Mirrored([&] { f.Sphere(Finish(0x6af0ff).Glowing(), spark, 0.048f); }); }, spark);
      });
    });
    f.Joint(Jaw, {{0, -0.2f, -0.05f}}, [&] {
      f.Box(Ivory, {0.42f, 0.2f, 0.36f}, {{0, -0.09f, 0.19f}}, 0.07f);
      f.Details([&] {
        // The three dark gaps are inside the jaw's joint and swing with it; they divide its front
        // into four teeth.
        for (const float x : {-0.1f, 0.0f, 0.1f}) f.Box(Soot, {0.018f, 0.1f, 0.02f}, {{x, -0.07f, 0.37f}});
      });
    });
  });
  f.On(HandR, [&] {
    Hilt(f, Leather, 0.34f);
    // The outline runs up the right edge and down the left. The points at x = 0.03 and x = -0.04
    // cut a notch into each edge, and the slanting line from height 0.7 to 0.95 makes the broken
    // tip.
    f.Extrude(Finish(0xc8ccd8, 0xb0703c).Shiny(0.4f),
              {{-0.08f, 0},
               {0.08f, 0},
               {0.1f, 0.3f},
               {0.03f, 0.36f},
               {0.11f, 0.44f},
               {0.11f, 0.7f},
               {-0.08f, 0.95f},
               {-0.1f, 0.62f},
               {-0.04f, 0.56f},
               {-0.1f, 0.5f}},
              0.06f, {{0, 0.17f, 0}}, 0.03f);
  });
}

void LizardWarrior(Figure& f) {
  f.Manner.Attack = EAttack::Stab;
  const Finish scales{0x3cd0b0, 0x1c8a88}, belly{0xfff0a8, 0xf0c870}, frill{0xff9a3c, 0xe8402c};
  Biped(f, {scales, scales, scales, scales, scales}, {.Stoop = 0.08f});
  Skirt(f, frill, Gold, 0.12f);
  Belt(f, Leather, Gold);
  f.OnBoth(LegR, [&] { Claws(f, {0.02f, -0.54f, 0.2f}, {0, -0.03f, 0.14f}, 0.07f); });
  f.On(Body, [&] {
    f.Details([&] { f.Ellipsoid(belly, {0.2f, 0.24f, 0.1f}, {{0, 0.34f, 0.19f}}); });
    // The tail has its own joint, which the clips sway. MakeMould counts the tail in a character's
    // height, so a tip raised above the head would lift the health bar too.
    f.Joint(Tail, {{0, 0, -0.15f}}, [&] {
      f.Tube(scales, {{{0, 0, 0}, 0.17f},
                      {{-0.1f, -0.3f, -0.4f}, 0.14f},
                      {{-0.45f, -0.3f, -0.62f}, 0.09f},
                      {{-0.68f, 0.05f, -0.6f}, 0.02f}});
    });
  });
  f.On(Head, [&] {
    const Vector3 skull(0.34f, 0.31f, 0.34f);
    f.Ellipsoid(scales, skull);
    f.Ellipsoid(scales, {0.25f, 0.14f, 0.36f}, {{0, -0.08f, 0.3f}});
    // The nostrils are placed by hand on the snout: for this point the ellipsoid's equation gives
    // about 0.97, just inside its surface at 1, so roughly half of each bead stands out.
    f.Details([&] { f.Mirrored([&] { f.Sphere(Soot, {0.07f, 0.01f, 0.55f}, 0.024f); }); });
    RoundEyes(f, skull,
              {.Iris = 0xf09a10, .Spread = 36, .Rise = 22, .Frown = 24, .Brows = 0x14605c, .White = 0xfff6a0});
    Teeth(f, {0, -0.15f, 0.3f}, {0.2f, 0.3f}, 6, -0.09f);
    // The hinge is under the middle of the head and the jaw reaches forward from it, so that a
    // turn about x opens the mouth at the front.
    f.Joint(Jaw, {{0, -0.18f, 0}}, [&] { f.Ellipsoid(belly, {0.22f, 0.09f, 0.34f}, {{0, -0.05f, 0.24f}}); });
    // Seven fins fan out from -102 to 102 degrees, 34 apart, and leave the underside of the head
    // free. Their feet, 0.2 from the centre, are buried in the skull.
    for (int fin = -3; fin <= 3; ++fin) {
      f.Extrude(frill, {{-0.08f, 0.2f}, {0.08f, 0.2f}, {0.15f, 0.46f}, {0, 0.64f}, {-0.15f, 0.46f}}, 0.06f,
                {{0, 0.02f, -0.12f}, {-14, 0, 34.0f * fin}}, 0.04f);
    }
    // Each horn starts inside the skull, at 0.9 of its radii, and ends at 1.6 of them and 10
    // degrees farther over the crown, so it leans back: the first goes from 60 to 70 degrees.
    for (const float rise : {60.0f, 95.0f}) {
      f.Cone(belly, OnSurface(skull * 0.9f, 0, rise).At, OnSurface(skull * 1.6f, 0, rise + 10).At, 0.07f);
    }
  });
  f.On(HandR, [&] {
    Shaft(f, Wood, 0.85f);
    f.Extrude(Steel, {{0, 0}, {0.14f, 0.14f}, {0, 0.52f}, {-0.14f, 0.14f}}, 0.07f, {{0, 0.82f, 0}}, 0.06f);
    // The ring covers the place where the blade, which starts at 0.82, meets the shaft.
    f.Torus(frill, 0.05f, 0.04f, {{0, 0.8f, 0}});
  });
  f.On(HandL, [&] { f.Within({.Turn = {-20, 0, 0}}, [&] { RoundShield(f, frill, Gold, 0.26f); }); });
}

void RatAssassin(Figure& f) {
  // Assigns the whole manner, so every field not named here goes back to its default. It has to
  // come before any other change to the manner.
  f.Manner = {.Attack = EAttack::Stab, .Size = 1.1f};
  const Finish fur{0xaaa4b8, 0x77708c}, pink{0xffb0b8, 0xf08098}, cloak{0x5c3c8c, 0x34245c}, sash{0xf04848, 0xb02038};
  Biped(f, {cloak, fur, pink, cloak, pink}, {.Girth = 0.9f, .Brawn = 0.85f, .Stoop = 0.14f});
  Skirt(f, cloak, sash, 0.16f);
  Belt(f, sash, Iron);
  f.On(Body, [&] {
    f.Torus(sash, 0.22f, 0.085f, {{0, 0.55f, 0.05f}, {14, 0, 0}});
    f.Joint(Tail, {{0, 0, -0.2f}}, [&] {
      f.Tube(pink, {{{0, 0, 0}, 0.07f},
                    {{-0.2f, -0.25f, -0.4f}, 0.06f},
                    {{-0.62f, 0, -0.5f}, 0.05f},
                    {{-0.6f, 0.5f, -0.45f}, 0.04f},
                    {{-0.8f, 0.7f, -0.45f}, 0.01f}});
    });
  });
  f.On(Head, [&] {
    const Vector3 skull(0.36f, 0.32f, 0.34f);
    f.Ellipsoid(fur, skull);
    f.Capsule(fur, {0, -0.1f, 0.2f}, {0, -0.12f, 0.56f}, 0.2f, 0.075f);
    f.Sphere(pink, {0, -0.09f, 0.63f}, 0.07f);
    f.Box(Ivory, {0.11f, 0.14f, 0.04f}, {{0, -0.25f, 0.52f}}, 0.015f);
    // A mask rather than a hat: stretched 2.8 times in height, the ring becomes a band centred at
    // the height of the eyes. It stands about 0.015 out of the skull, which is why the eyes below
    // are set on a skull that much larger.
    f.Details([&] { f.Torus(cloak, 0.29f, 0.05f, {.At = {0, 0.09f, 0}, .Scale = {1.06f, 2.8f, 1}}); });
    GlowingEyes(f, skull + 0.015f, {.Iris = 0xff4838, .Size = 0.09f, .Spread = 30, .Rise = 17, .Frown = 18});
    f.Mirrored([&] {
      f.Within({{0.36f, 0.36f, -0.06f}, {-12, 14, 0}}, [&] {
        f.Ellipsoid(fur, {0.24f, 0.25f, 0.06f});
        f.Details([&] { f.Ellipsoid(pink, {0.17f, 0.18f, 0.04f}, {{0, 0, 0.035f}}); });
      });
      f.Details([&] {
        for (const float y : {-0.18f, -0.04f}) {
          f.Cylinder(0xffffff, {0.07f, -0.11f, 0.5f}, {0.42f, y, 0.5f}, 0.012f, 0.006f);
        }
      });
    });
  });
  // Stab holds both arms ready, so each hand gets a blade.
  f.OnBoth(HandR, [&] { Dagger(f, Finish(0xe0ffb0, 0x58c858).Shiny(), Iron); });
}

void Werewolf(Figure& f) {
  // At BossSize the battle scales up the whole model and sets its own scale for the effects on it.
  f.Manner = {.Attack = EAttack::Maul, .Size = BossSize};
  const Finish fur{0x8e98c4, 0x585e8c}, mane{0x585c8c, 0x383a60}, pale{0xe8ecf8, 0xb0b8d4}, rags{0xb0583c, 0x783028};
  Biped(f, {fur, fur, mane, rags, mane}, {.Girth = 1.25f, .Brawn = 1.5f, .HeadSize = 0.95f, .Stoop = 0.2f});
  Skirt(f, rags, rags, 0.12f);
  f.OnBoth(HandR, [&] { Claws(f, {0, -0.08f, 0.06f}, {0, -0.26f, 0.14f}, 0.09f); });
  f.OnBoth(LegR, [&] { Claws(f, {0.02f, -0.54f, 0.2f}, {0, -0.03f, 0.14f}, 0.07f); });
  f.OnBoth(ArmR, [&] { f.Cone(mane, {0, 0.02f, 0}, {0.22f, 0.24f, -0.04f}, 0.12f); });
  f.On(Body, [&] {
    f.Extrude(
        pale,
        {{-0.2f, 0.52f}, {0.2f, 0.52f}, {0.19f, 0.28f}, {0.1f, 0.32f}, {0, 0.08f}, {-0.1f, 0.32f}, {-0.19f, 0.28f}},
        0.1f, {{0, 0, 0.23f}}, 0.03f);
    // The tufts go round the sides and back of the neck. The list has no yaw near 0, which keeps
    // the front clear for the pale chest.
    for (const float yaw : {-130.0f, -90.0f, 180.0f, 90.0f, 130.0f}) {
      const Quaternion turn = Euler({0, yaw, 0});
      f.Cone(mane, turn * Vector3(0, 0.5f, 0.08f), turn * Vector3(0, 0.98f, 0.36f), 0.18f);
    }
    f.Joint(Tail, {{0, 0.02f, -0.2f}}, [&] {
      f.Tube({0xe8ecf8, 0x484c74},
             {{{0, 0, 0}, 0.06f}, {{-0.2f, -0.05f, -0.3f}, 0.16f}, {{-0.5f, 0.3f, -0.45f}, 0.02f}});
    });
  });
  f.On(Head, [&] {
    const Vector3 skull(0.38f, 0.33f, 0.35f);
    f.Ellipsoid(fur, skull);
    f.Box(pale, {0.32f, 0.19f, 0.46f}, {{0, -0.09f, 0.38f}}, 0.09f);
    f.Ellipsoid(Finish(0x262038).Shiny(), {0.09f, 0.065f, 0.07f}, {{0, -0.01f, 0.59f}});
    Teeth(f, {0, -0.16f, 0.4f}, {0.14f, 0.18f}, 4, -0.13f);
    // The jaw is built 16 degrees open, and the tongue is inside the joint so that it follows.
    f.Joint(Jaw, {{0, -0.2f, 0.05f}, {16, 0, 0}}, [&] {
      f.Box(pale, {0.26f, 0.1f, 0.44f}, {{0, -0.05f, 0.26f}}, 0.05f);
      f.Details([&] { f.Ellipsoid(Tongue, {0.1f, 0.04f, 0.2f}, {{0, 0, 0.28f}}); });
    });
    GlowingEyes(f, skull, {.Iris = 0xffc820, .Spread = 28, .Rise = 20, .Frown = 20, .Brows = 0x303250});
    f.Mirrored([&] {
      f.Extrude(fur, {{-0.14f, 0}, {0.14f, 0}, {0.04f, 0.42f}}, 0.12f, {{0.22f, 0.22f, -0.04f}, {0, 0, -14}}, 0.03f);
      f.Details([&] {
        // The inner ear repeats the place and tilt of the ear and is only set 0.05 farther
        // forward. Move or turn both together.
        f.Extrude(0xd88c9c, {{-0.06f, 0.08f}, {0.08f, 0.08f}, {0.035f, 0.3f}}, 0.04f,
                  {{0.22f, 0.22f, 0.01f}, {0, 0, -14}});
      });
      for (const float y : {-0.02f, -0.22f}) f.Cone(pale, {0.26f, -0.1f, 0.08f}, {0.58f, y, 0.02f}, 0.11f);
    });
  });
}

void Golem(Figure& f) {
  f.Manner = {.Attack = EAttack::Maul, .Size = BossSize};
  const Finish stone{0xb8b4b0, 0x7a7688}, slate{0x8a869c, 0x555268}, moss{0x8ad04c, 0x4c9c3c}, rune{0xc8ffff, 0x30c8f0};
  BipedJoints(f, {.Girth = 1.7f, .Brawn = 1.9f, .HeadSize = 0.8f, .Stoop = 0.24f});
  // Only the stones are made in here. The eyes, the rune and the crystals are added afterwards,
  // outside this setting, so Head and Body are each visited twice.
  f.Chiselled(7, [&] {
    f.On(Body, [&] {
      f.Ellipsoid(stone, {0.36f, 0.46f, 0.27f}, {{0, 0.44f, -0.02f}});
      f.Ellipsoid(slate, {0.24f, 0.2f, 0.2f}, {{0, 0.02f, 0}});
    });
    f.OnBoth(ArmR, [&] {
      f.Ellipsoid(stone, {0.16f, 0.24f, 0.16f}, {{0.02f, 0.1f, 0}, {0, 20, -15}});
      // The moss repeats the turn of the boulder under it, and has to be changed with it to stay
      // on its top.
      f.Dome(moss, {0.135f, 0.12f, 0.135f}, {{0.035f, 0.24f, 0}, {0, 20, -15}});
      f.Ellipsoid(slate, {0.095f, 0.2f, 0.095f}, {{0.03f, -0.2f, 0}});
    });
    f.OnBoth(HandR, [&] { f.Box(stone, {0.46f, 0.5f, 0.48f}, {{0.02f, -0.04f, 0}, {0, 12, 0}}, 0.13f); });
    f.OnBoth(LegR, [&] {
      f.Ellipsoid(slate, {0.12f, 0.2f, 0.12f}, {{0, -0.14f, 0}});
      f.Box(stone, {0.28f, 0.34f, 0.34f}, {{0.02f, -0.43f, 0.03f}}, 0.08f);
    });
    f.On(Head, [&] {
      f.Box(stone, {0.7f, 0.62f, 0.64f}, {}, 0.14f);
      f.Box(slate, {0.78f, 0.16f, 0.3f}, {{0, 0.2f, 0.22f}}, 0.05f);
      f.Dome(moss, {0.32f, 0.14f, 0.28f}, {{0.04f, 0.29f, -0.04f}});
      f.Joint(Jaw, {{0, -0.15f, 0}}, [&] { f.Box(slate, {0.74f, 0.22f, 0.5f}, {{0, -0.1f, 0.17f}}, 0.06f); });
    });
  });
  f.On(Head, [&] {
    // These are not the radii of the block but of a wide ellipsoid with a nearly flat front. It
    // puts the eyes at a depth of about 0.33, close to the face of the block.
    GlowingEyes(f, {0.7f, 0.34f, 0.34f}, {.Iris = 0x40e0ff, .Size = 0.105f, .Spread = 13, .Rise = 4, .Frown = 8});
  });
  f.On(Body, [&] { Star(f, rune.Glowing(), 4, 0.13f, {{0, 0.27f, 0.225f}, {16, 0, 0}, {0.7f, 1.2f, 1}}); });
  for (const Vector3 crystal : {Vector3(0.26f, 1.52f, -0.2f), {-0.2f, 1.6f, -0.24f}, {-0.42f, 1.42f, -0.18f}}) {
    // No bone is chosen here, so the places are measured from the figure's own origin and not from
    // the hips. The lean follows x and points outwards: -18 degrees at 0.26, and 29 at -0.42.
    f.Within({crystal, {-15, 0, -70 * crystal.x}, {1, 1.6f, 1}}, [&] { Gem(f, rune, {}, 0.14f); });
  }
}

}
