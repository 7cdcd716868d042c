/*
 * Turns a fighter's body part of the way to a goal with each call, by blending two rotations.
 */
#include "battle/characters/facing.h"

namespace Game::Characters::inline Controllers {

void TurnTowards(ICharacter& character, Quaternion rotation, float share) {
  SceneObject& body = character.CharacterView()->Object();
  const Quaternion current = body.Rotation();
  // A quaternion and its negative are the same rotation; the one with the nearer sign makes the
  // turn take the short way.
  const Quaternion nearer = glm::dot(current, rotation) < 0 ? -rotation : rotation;
  body.SetRotation(glm::normalize(current * (1 - share) + nearer * share));
}

void TurnTowardsTarget(ICharacter& character, float share) {
  if (const ICharacter* target = character.LivingTarget()) {
    TurnTowards(character, LookRotation(target->Position() - character.Position()), share);
  }
}

void TurnForward(ICharacter& character, float share) {
  // The w part is the cosine of half the angle, so turning stops within about 0.16 degrees.
  constexpr float FacingForward = 0.999999f;
  if (character.CharacterView()->Object().Rotation().w <= FacingForward) TurnTowards(character, NoRotation, share);
}

}
