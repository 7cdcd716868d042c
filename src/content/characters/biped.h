#pragma once

#include "content/characters/figure.h"
#include "content/characters/materials.h"

// The body that everything on two legs shares, and what it wears. The body's frame has its origin at the hips, the
// head's in the middle of the head, an arm's at the shoulder, a leg's at the hip and a hand's in the fist.

namespace Content::Figures {

inline const Vector3 HeadRadii{0.42f, 0.38f, 0.38f};

struct Physique {
  /// The width of the trunk, the thickness of the limbs and the size of the head, against a hero's.
  float Girth = 1;
  float Brawn = 1;
  float HeadSize = 1;
  /// How far the head is carried forward.
  float Stoop = 0;
};

struct Outfit {
  Finish Shirt;
  Finish Sleeves;
  Finish Gloves;
  Finish Trousers;
  Finish Boots;
};

/// Fixes the joints and builds nothing.
void BipedJoints(Figure& f, const Physique& physique);
/// The joints, a trunk, arms and legs; no head.
void Biped(Figure& f, const Outfit& outfit, const Physique& physique = {});

/// A bare head with ears and a nose.
void HumanHead(Figure& f, const Finish& skin);
/// On the head: covers its top and back.
void Hair(Figure& f, const Finish& hair);
void Fringe(Figure& f, const Finish& hair);
void Hood(Figure& f, const Finish& cloth, const Finish& hem);

void Belt(Figure& f, const Finish& strap, const Finish& buckle);
/// Hangs from the waist; at a length of 0.55 it reaches the ground.
void Skirt(Figure& f, const Finish& cloth, const Finish& hem, float length);
/// A strap from one shoulder to the other hip.
void Baldric(Figure& f, const Finish& strap);
void Cape(Figure& f, const Finish& cloth, float length);
/// On an arm.
void Pauldron(Figure& f, const Finish& plate, const Finish& rim, float radius = 0.21f);

}
