#pragma once

#include <optional>

#include "content/characters/figure.h"

// Features for a head that is an ellipsoid of the given radii about the present origin.

namespace Content::Figures {

struct EyeLook {
  std::uint32_t Iris = 0x3b2a20;
  float Size = 0.1f;
  /// Degrees from the middle of the face, and above it.
  float Spread = 24;
  float Rise = 0;
  /// How far the brows slope down toward the nose, in degrees.
  float Frown = 10;
  std::optional<std::uint32_t> Brows;
  std::uint32_t White = 0xffffff;
};

/// An oval painted on a surface, facing +z.
void Patch(Figure& f, const Finish& finish, Vector2 radii, const Placement& placement);
/// One round eye at the origin, looking along +z.
void Eye(Figure& f, const EyeLook& look);
/// A pair of round eyes that blink, with brows if they have a colour.
void RoundEyes(Figure& f, Vector3 head, const EyeLook& look);
/// A pair of slanted eyes that shine in the colour of the iris.
void GlowingEyes(Figure& f, Vector3 head, const EyeLook& look);

void Smile(Figure& f, Vector3 head, float rise, float width);
/// An open mouth with a pair of fangs.
void Snarl(Figure& f, Vector3 head, float rise, float width);
/// Teeth along the front of an ellipse in the xz plane; a negative length hangs them down.
void Teeth(Figure& f, Vector3 centre, Vector2 radii, int count, float length, float degrees = 150);

}
