/*
 * Finds the character under the pointer and makes it the hero's target, setting it on the hero as
 * well as returning it.
 */
#include "battle/raycast_system/raycast_controller.h"

#include "battle/raycast_system/pointer_ray.h"

namespace Game::Systems::RaycastSystem::inline Controllers {

using Game::Characters::ICharacter;

ICharacter* RaycastController::Raycast() {
  ICharacter* player = _characters.Player();
  if (!player) return nullptr;

  if (ICharacter* tapped = EnemyUnderPointer()) {
    player->SetTarget(tapped);
  } else if (!player->LivingTarget()) {
    // Reached when the tap hit no available enemy and the old target is missing or dead.
    player->SetTarget(_characters.GetNearestAvailableEnemy(player->Position()));
  }
  return player->Target();
}

ICharacter* RaycastController::EnemyUnderPointer() const {
  const SceneObject* hit = ObjectUnderPointer(_scene);
  // An object that belongs to no character counts as a miss.
  ICharacter* character = hit ? _characters.GetCharacterBySceneObject(*hit) : nullptr;
  return character && _characters.IsAvailable(*character) ? character : nullptr;
}

}
