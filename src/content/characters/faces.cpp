/*
 * Models eyes, mouths and teeth for a head that is an ellipsoid about the present origin. Most
 * features are built around an origin of their own, facing +z, and OnSurface carries them to a
 * spot given in degrees. What comes in pairs is modelled for the right side and mirrored. Both
 * kinds of eye go through EyePair, which puts them on their bone, and Eye stacks ovals made by
 * Patch.
 */
#include "content/characters/faces.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/characters/materials.h"

namespace Content::Figures {
namespace {

/// Builds the right eye and its mirror image on the bone that blinks.
void EyePair(Figure& f, Vector3 head, const EyeLook& look, const Figure::Part& eye) {
  const Placement place = OnSurface(head, look.Spread, look.Rise);
  // Both eyes share one bone. Its pivot is the right eye's place, so the bone works about the
  // height of the eyes and not the middle of the head.
  f.Joint(
      Eyes, {}, [&] { f.Mirrored([&] { f.Within(place, eye); }); }, place.At);
  if (!look.Brows) return;
  const float s = look.Size;
  // Built outside the joint, the brows stay on the present bone and do not blink.
  f.Mirrored([&] {
    f.Within(place, [&] {
      f.Details([&] {
        f.Box(*look.Brows, {2.1f * s, 0.55f * s, 0.7f * s}, {{0, 1.2f * s, 0.1f * s}, {0, 0, look.Frown}}, 0.2f * s);
      });
    });
  });
}

}

void Eye(Figure& f, const EyeLook& look) {
  const float s = look.Size;
  const auto layer = [&](const Finish& finish, Vector2 radii, Vector2 at, float height) {
    Patch(f, finish, radii * s, {Vector3(at, height) * s});
  };
  const Color iris = Rgb(look.Iris);
  // The crown of each layer, its height plus 0.18 of its smaller radius, must clear the one below:
  // about 0.26, 0.32, 0.37, 0.42 and 0.52 times the size. Iris and pupil sit toward -x, which is
  // the nose side of a right eye.
  layer(Soot, {0.98f, 1.2f}, {0.02f, 0.07f}, 0.08f);
  layer(Finish(look.White).Glowing(0.7f), {0.88f, 1.04f}, {0, -0.03f}, 0.16f);
  layer(Finish(Mix(iris, Soot.Top, 0.5f), Mix(iris, Color(), 0.2f)).Glowing(0.7f), {0.68f, 0.9f}, {-0.14f, 0.06f},
        0.25f);
  layer(Soot, {0.4f, 0.56f}, {-0.16f, 0.1f}, 0.35f);
  layer(Finish(0xffffff).Glowing(), {0.24f, 0.24f}, {0.08f, 0.44f}, 0.48f);
}

void Patch(Figure& f, const Finish& finish, Vector2 radii, const Placement& placement) {
  // Flat, it costs so little that it can afford to be rounder than a ball of its size.
  const float bulge = 0.18f * std::min(radii.x, radii.y);
  f.SetSides(static_cast<int>(f.Detail() * (9 + 36 * radii.y)));
  f.Details([&] {
    // The lathe spins about y, so a quarter turn about x points the crown to +z and makes radii.y
    // the upright radius.
    f.Within(placement, [&] { f.Lathe(finish, {{1, 0}, {0, 1}}, {{}, {90, 0, 0}, {radii.x, bulge, radii.y}}); });
  });
  f.SetSides(0);
}

void RoundEyes(Figure& f, Vector3 head, const EyeLook& look) {
  EyePair(f, head, look, [&] { Eye(f, look); });
}

void GlowingEyes(Figure& f, Vector3 head, const EyeLook& look) {
  EyePair(f, head, look, [&] {
    f.Details([&] {
      const auto almond = [&](const Finish& finish, float size, float depth) {
        f.Extrude(finish, {{-1, 0.25f}, {1.1f, 0.45f}, {0.95f, -0.25f}, {0.4f, -0.7f}, {-0.3f, -0.7f}, {-0.8f, -0.3f}},
                  depth, {{}, {0, 0, look.Frown}, Vector3(size)});
      };
      almond(Soot, look.Size * 1.3f, 0.3f);
      // Smaller but deeper, 0.6 against 0.39 of the size, so it stands out of the dark shape and
      // leaves that as a rim.
      almond(Finish(Mix(Rgb(look.Iris), Color(), 0.5f), Rgb(look.Iris)).Glowing(), look.Size, 0.6f);
    });
  });
}

void Smile(Figure& f, Vector3 head, float rise, float width) {
  f.Within(OnSurface(head, 0, rise), [&] {
    f.Details([&] { f.Torus(0x7a2f2a, width, 0.014f, {{0, width * 0.8f, 0.004f}, {90, 0, 0}}, 110); });
  });
}

void Snarl(Figure& f, Vector3 head, float rise, float width) {
  f.Within(OnSurface(head, 0, rise), [&] {
    f.Details([&] {
      f.Ellipsoid(Gullet, Vector3(1, 0.5f, 0.3f) * width);
      f.Mirrored([&] {
        f.Cone(Finish(0xffffff).Glowing(0.6f), Vector3(0.5f, 0.4f, 0.2f) * width, Vector3(0.45f, -0.4f, 0.4f) * width,
               0.24f * width);
      });
    });
  });
}

void Teeth(Figure& f, Vector3 centre, Vector2 radii, int count, float length, float degrees) {
  f.Details([&] {
    for (int tooth = 0; tooth < count; ++tooth) {
      // Needs at least two teeth, as a single one would divide zero by zero. Six over 130 degrees
      // stand at -65, -39, -13, 13, 39 and 65.
      const float angle = glm::radians(degrees) * (static_cast<float>(tooth) / (count - 1) - 0.5f);
      const Vector3 base = centre + Vector3(radii.x * std::sin(angle), 0, radii.y * std::cos(angle));
      f.Cone(Finish(0xfffdf2).Glowing(0.5f), base, base + Vector3(0, length, 0), std::abs(length) * 0.42f);
    }
  });
}

}
