/*
 * Models a two-legged figure: its joints, its clothed body and the pieces of head and costume that
 * can be added. BipedJoints has to come first, because the other functions draw into joints that
 * it creates empty. Belt, Skirt, Baldric and Cape find the body joint themselves. HumanHead, Hair,
 * Fringe, Hood and Pauldron draw in whatever frame is current, so their caller must enter the
 * right joint.
 */
#include "content/characters/biped.h"

#include "content/characters/faces.h"

namespace Content::Figures {
namespace {

constexpr float HipHeight = 0.6f;
/// The trunk is flatter from front to back than it is wide.
const Vector3 TrunkShape{1, 1, 0.84f};

}

// Girth and brawn act through the scales of the joints, so what is drawn there later widens with
// them and can be modelled for a figure of ordinary build.
void BipedJoints(Figure& f, const Physique& physique) {
  const auto nothing = [] {};
  const Vector3 shoulder(0.3f * physique.Girth + 0.05f * physique.Brawn, 1.07f, 0);
  const float armLength = 0.8f + 0.2f * physique.Brawn;
  f.Joint(Body, {.At = {0, HipHeight, 0}, .Scale = {physique.Girth, 1, physique.Girth}}, nothing);
  // A larger head is set higher, at 1.54 for a size of 1 and at 1.72 for 1.5, so that it does not
  // sink into the trunk. A stoop moves it forward and lowers it by half as much.
  f.Joint(Head,
          {.At = {0, 1.18f + 0.36f * physique.HeadSize - physique.Stoop / 2, physique.Stoop},
           .Scale = Vector3(physique.HeadSize)},
          nothing, {0, -0.3f, 0});
  f.Joints(ArmR, {.At = shoulder, .Scale = {physique.Brawn, armLength, physique.Brawn}}, nothing);
  // The hands get the arm's length in their position but no scale, so what is drawn there keeps
  // its size. Biped therefore multiplies the radius of the glove by the brawn itself.
  f.Joints(HandR, {shoulder + Vector3(0.05f, -0.45f * armLength, 0)}, nothing);
  // Legs thicken half as fast as arms: a brawn of 1.4 gives them a width of 1.2.
  const float legWidth = (1 + physique.Brawn) / 2;
  f.Joints(LegR, {.At = {0.16f * physique.Girth, HipHeight, 0}, .Scale = {legWidth, 1, legWidth}}, nothing);
}

void Biped(Figure& f, const Outfit& outfit, const Physique& physique) {
  BipedJoints(f, physique);
  f.On(Body, [&] {
    // The points are pairs of radius and height, counted from the hips. A radius of 0 at both ends
    // closes the shape.
    f.Lathe(outfit.Shirt, {{0, -0.1f}, {0.24f, -0.06f}, {0.29f, 0.1f}, {0.32f, 0.38f}, {0.25f, 0.57f}, {0, 0.66f}},
            {.Scale = TrunkShape});
  });
  f.OnBoth(ArmR, [&] {
    f.Capsule(outfit.Sleeves, {0, 0, 0}, {0.035f, -0.3f, 0}, 0.115f, 0.09f);
    f.Cylinder(outfit.Gloves, {0.03f, -0.26f, 0}, {0.045f, -0.39f, 0}, 0.12f, 0.095f);
  });
  f.OnBoth(HandR, [&] { f.Sphere(outfit.Gloves, {}, 0.115f * physique.Brawn); });
  f.OnBoth(LegR, [&] {
    f.Cylinder(outfit.Trousers, {0, 0.02f, 0}, {0, -0.34f, 0}, 0.135f, 0.1f);
    f.Cylinder(outfit.Boots, {0, -0.29f, 0}, {0, -0.5f, 0}, 0.135f, 0.11f);
    f.Dome(outfit.Boots, {0.135f, 0.15f, 0.21f}, {{0.01f, -0.55f, 0.06f}, {0, 8, 0}}, 108);
  });
}

void HumanHead(Figure& f, const Finish& skin) {
  f.Ellipsoid(skin, HeadRadii);
  f.Mirrored([&] { f.Ellipsoid(skin, {0.06f, 0.085f, 0.06f}, {{0.41f, -0.05f, 0.02f}}); });
  f.Details([&] { f.Sphere(Mix(skin.Bottom, Rgb(0xe8705a), 0.25f), {0, -0.1f, 0.365f}, 0.045f); });
  f.Mirrored([&] { Patch(f, Mix(skin.Bottom, Rgb(0xff7a70), 0.4f), {0.065f, 0.04f}, OnSurface(HeadRadii, 38, -22)); });
}

// A shell 0.035 larger than the head, so that the skin does not show through, and tipped to leave
// the face clear.
void Hair(Figure& f, const Finish& hair) { f.Dome(hair, HeadRadii + 0.035f, {{0, 0.01f, -0.01f}, {-48, 0, 0}}, 84); }

void Fringe(Figure& f, const Finish& hair) {
  for (const float yaw : {-34.0f, -6.0f, 24.0f}) {
    f.Within(OnSurface(HeadRadii, yaw, 35, 24), [&] {
      f.Lathe(hair, {{0, -0.13f}, {0.09f, -0.02f}, {0.11f, 0.07f}, {0, 0.15f}}, {.Scale = {1, 1, 0.55f}});
    });
  }
}

// The hem lies in the same tipped frame as the cloth, so it follows the opening if the tilt is
// changed.
void Hood(Figure& f, const Finish& cloth, const Finish& hem) {
  f.Within({{0, 0.02f, -0.02f}, {-78, 0, 0}}, [&] {
    f.Dome(cloth, {0.5f, 0.47f, 0.48f}, {}, 112);
    f.Torus(hem, 0.41f, 0.055f, {.At = {0, -0.19f, 0}, .Scale = {1.04f, 1, 1}});
  });
}

// Has the trunk's flattening and a radius of 0.31 to 0.32, where the shirt has about 0.29, so it
// lies just outside. The buckle's depth matches the belt's front: 0.315 * 0.84 is about 0.265.
void Belt(Figure& f, const Finish& strap, const Finish& buckle) {
  f.On(Body, [&] {
    f.Lathe(strap, {{0, 0.04f}, {0.31f, 0.04f}, {0.32f, 0.15f}, {0, 0.15f}}, {.Scale = TrunkShape});
    f.Box(buckle, {0.16f, 0.14f, 0.06f}, {{0, 0.095f, 0.265f}}, 0.025f);
  });
}

void Skirt(Figure& f, const Finish& cloth, const Finish& hem, float length) {
  // Longer skirts spread wider: a length of 0.5 gives a radius of 0.46 at the hem.
  const float flare = 0.31f + 0.3f * length;
  const Placement place{.Scale = {1, 1, 0.9f}};
  f.On(Body, [&] {
    f.Lathe(cloth, {{flare, -length}, {0.28f, 0.08f}}, place);
    f.Lathe(hem, {{flare + 0.025f, -length - 0.02f}, {flare - 0.01f, -length + 0.07f}}, place);
    // The cloth is an open tube, so a darkened disc closes it from below.
    f.Lathe(Mix(cloth.Bottom, Soot.Top, 0.5f), {{0, -length}, {flare + 0.025f, -length - 0.02f}}, place);
  });
}

void Baldric(Figure& f, const Finish& strap) {
  f.On(Body, [&] { f.Torus(strap, 0.33f, 0.03f, {{0, 0.33f, 0}, {0, 0, 38}, {1.1f, 1.7f, 0.86f}}); });
}

// The length moves only the lower points of the outline, and it must be over 0.14 for them to stay
// below the upper ones.
void Cape(Figure& f, const Finish& cloth, float length) {
  // Three long cones side by side hang like folds.
  const auto fold = [&](const Placement& place) {
    f.Lathe(cloth,
            {{0, -length - 0.05f}, {0.16f, -length - 0.02f}, {0.21f, -length + 0.1f}, {0.12f, -0.04f}, {0, 0.04f}},
            place);
  };
  f.On(Body, [&] {
    // Hanging the cape on the Tail joint lets the poses that turn a tail, such as those of the
    // attacks, swing the cape too.
    f.Joint(Tail, {{0, 0.56f, -0.2f}, {16, 0, 0}}, [&] {
      // Ink around the middle one would break through its neighbours in dots, so a flat copy under it inks the hem.
      f.Details([&] { fold({.Scale = {1.15f, 1, 0.4f}}); });
      fold({.At = {0, 0, 0.03f}, .Scale = {1.15f, 1, 0.1f}});
      f.Mirrored([&] { fold({{0.13f, 0, 0.05f}, {0, -30, 11}, {1, 0.97f, 0.42f}}); });
    });
  });
}

// The rim has the dome's own radius, so it runs along the edge at any size.
void Pauldron(Figure& f, const Finish& plate, const Finish& rim, float radius) {
  f.Within({{0.04f, 0.03f, 0}, {0, 0, -42}}, [&] {
    f.Dome(plate, Vector3(radius));
    f.Torus(rim, radius, 0.03f);
  });
}

}
