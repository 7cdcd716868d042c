/*
 * Builds weapons, shields, ornaments and animal parts in whatever frame the caller has opened,
 * without choosing a bone. Since a grip lies at the origin, a caller can open a hand bone and
 * build with no further placement. Sword and Dagger start from Hilt and set the blade into its
 * guard. The round ornaments are profiles of unit radius, scaled to the radius asked for.
 */
#include "content/characters/gear.h"

#include "content/characters/materials.h"

namespace Content::Figures {

void Hilt(Figure& f, const Finish& metal, float width, float gripLength) {
  f.Cylinder(DarkLeather, {0, -gripLength, 0}, {0, 0.14f, 0}, 0.04f);
  f.Sphere(metal, {0, -gripLength, 0}, 0.065f);
  f.Box(metal, {width, 0.09f, 0.11f}, {{0, 0.16f, 0}}, 0.035f);
}

void Sword(Figure& f, const Finish& blade, const Finish& hilt, float length, float width) {
  const float half = width / 2;
  Hilt(f, hilt, width + 0.22f);
  // The length must exceed the width, because the shoulders lie at their difference. A blade of
  // 1.1 by 0.26 has them at 0.84; raised by 0.16 to the guard, its tip is 1.26 above the grip.
  f.Extrude(blade, {{-half * 0.8f, 0}, {half * 0.8f, 0}, {half, length - width}, {0, length}, {-half, length - width}},
            0.07f, {{0, 0.16f, 0}}, half * 0.6f);
}

void Dagger(Figure& f, const Finish& blade, const Finish& hilt) {
  Hilt(f, hilt, 0.26f, 0.15f);
  f.Extrude(blade, {{-0.06f, 0}, {0.07f, 0}, {0.13f, 0.26f}, {0.08f, 0.48f}, {-0.07f, 0.66f}, {-0.04f, 0.32f}}, 0.055f,
            {{0, 0.17f, 0}}, 0.045f);
}

void Shaft(Figure& f, const Finish& wood, float top, float bottom) {
  f.Capsule(wood, {0, bottom, 0}, {0, top, 0}, 0.04f, 0.05f);
}

void RoundShield(Figure& f, const Finish& face, const Finish& rim, float radius) {
  // Dome and ring are modelled lying flat, and the quarter turn makes their +y the front. The
  // boss, 0.05 up in there, thus comes forward.
  f.Within({{0.03f, 0.03f, 0.12f}, {90, 0, 0}}, [&] {
    f.Dome(face, {radius, 0.07f, radius});
    f.Torus(rim, radius, 0.04f);
    f.Dome(rim, Vector3(radius * 0.3f), {{0, 0.05f, 0}});
  });
}

void KiteShield(Figure& f, const Finish& face, const Finish& rim) {
  const std::vector<Vector2> outline{{0, 0.44f},  {0.33f, 0.35f},  {0.34f, 0},  {0.23f, -0.3f},
                                     {0, -0.52f}, {-0.23f, -0.3f}, {-0.34f, 0}, {-0.33f, 0.35f}};
  f.Extrude(rim, outline, 0.09f, {{0.03f, 0, 0.14f}}, 0.02f);
  // The same outline at about 0.8 leaves the rim visible around it, and the greater depth, 0.11
  // against 0.09, keeps the face from sinking into the rim.
  f.Details([&] { f.Extrude(face, outline, 0.11f, {.At = {0.03f, 0, 0.14f}, .Scale = {0.8f, 0.82f, 1}}); });
}

void Flame(Figure& f, const Finish& finish, Vector3 at, float radius) {
  // `at` is the middle of the bulb, not the foot: radius 0.16 reaches 0.16 below it and 0.336
  // above.
  f.Lathe(finish.Glowing(), {{0, -1}, {0.7f, -0.7f}, {1, 0}, {0.75f, 0.7f}, {0.3f, 1.3f}, {0, 2.1f}},
          {.At = at, .Scale = Vector3(radius)});
}

void Star(Figure& f, const Finish& finish, int points, float radius, const Placement& placement) {
  std::vector<Vector2> outline;
  for (int corner = 0; corner < 2 * points; ++corner) {
    // Even corners are points and odd ones notches at 0.45 of the radius, starting straight up.
    // Five points make ten corners, 36 degrees apart.
    outline.emplace_back(Euler({0, 0, 180.0f * corner / points}) * Axis::Up * (corner % 2 ? 0.45f * radius : radius));
  }
  f.Details([&] { f.Extrude(finish, outline, 0.04f, placement); });
}

void Gem(Figure& f, const Finish& finish, Vector3 at, float radius) {
  // With five flat sides the double cone reads as a cut stone. It is three radii tall.
  f.Chiselled(5, [&] {
    f.Lathe(finish.Glowing(0.55f), {{0, -1.5f}, {1, 0}, {0, 1.5f}}, {.At = at, .Scale = Vector3(radius)});
  });
}

void BatWing(Figure& f, const Finish& bones, const Finish& skin) {
  // The skin, the arm and the fingers all meet at the wrist. The finger tips repeat corners of the
  // skin, drawn slightly further out, so both lists must change together.
  const Vector3 wrist(0.42f, 0.46f, 0);
  f.Extrude(skin,
            {{0, 0.05f},
             Vector2(wrist),
             {1, 0.2f},
             {0.8f, 0.08f},
             {0.76f, -0.22f},
             {0.56f, -0.1f},
             {0.42f, -0.36f},
             {0.24f, -0.17f},
             {0, -0.24f}},
            0.03f);
  f.Capsule(bones, {0, 0.03f, 0}, wrist, 0.06f, 0.045f);
  f.Cone(bones, wrist, {1.04f, 0.19f, 0}, 0.05f);
  f.Cone(Ivory, wrist, wrist + Vector3(-0.02f, 0.17f, 0), 0.04f);
  f.Details([&] {
    for (const Vector3 tip : {Vector3(0.77f, -0.24f, 0), Vector3(0.42f, -0.38f, 0)}) {
      f.Cylinder(bones, wrist, tip, 0.035f, 0.02f);
    }
  });
}

void Claws(Figure& f, Vector3 base, Vector3 reach, float gap) {
  for (const float side : {-gap, 0.0f, gap}) {
    // Tips spread 1.3 times as wide as the bases, while the base radius of 0.55 gaps makes
    // neighbours overlap. A gap of 0.06 gives tips 0.078 apart and a radius of 0.033.
    f.Cone(Ivory, base + Vector3(side, 0, 0), base + reach + Vector3(side * 1.3f, 0, 0), gap * 0.55f);
  }
}

}
