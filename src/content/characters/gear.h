#pragma once

#include "content/characters/figure.h"

// Weapons are built with the grip at the origin and the point along +y; shields face +z.

namespace Content::Figures {

/// A grip with a pommel, and a guard of that width.
void Hilt(Figure& f, const Finish& metal, float width, float gripLength = 0.2f);
void Sword(Figure& f, const Finish& blade, const Finish& hilt, float length, float width);
void Dagger(Figure& f, const Finish& blade, const Finish& hilt);
/// A pole from below the fist up to `top`.
void Shaft(Figure& f, const Finish& wood, float top, float bottom = -0.45f);
void RoundShield(Figure& f, const Finish& face, const Finish& rim, float radius);
void KiteShield(Figure& f, const Finish& face, const Finish& rim);
void Flame(Figure& f, const Finish& finish, Vector3 at, float radius);
void Star(Figure& f, const Finish& finish, int points, float radius, const Placement& placement);
void Gem(Figure& f, const Finish& finish, Vector3 at, float radius);
/// A leathery wing one unit long that spreads along +x from the origin.
void BatWing(Figure& f, const Finish& bones, const Finish& skin);
/// Three claws side by side from `base`, each as long as `reach`.
void Claws(Figure& f, Vector3 base, Vector3 reach, float gap);

}
