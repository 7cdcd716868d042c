#include "battle/raycast_system/raycast_controller.h"

#include "platform/scene/camera.h"
#include "platform/scene/collider.h"

namespace Game::Systems::RaycastSystem::inline Controllers {

using Game::Characters::ICharacter;

namespace {

constexpr float RayLength = 100;

}

ICharacter* RaycastController::Raycast() {
  ICharacter* player = _characters.Player();
  if (!player) return nullptr;

  if (ICharacter* tapped = EnemyUnderPointer()) {
    player->SetTarget(tapped);
  } else if (!player->LivingTarget()) {
    player->SetTarget(_characters.GetNearestAvailableEnemy(player->Position()));
  }
  return player->Target();
}

ICharacter* RaycastController::EnemyUnderPointer() const {
  const Ray ray = _scene.MainCamera()->ScreenPointToRay(_scene.Input().PointerPosition());
  const SceneObject* hit = Platform::Raycast(_scene, ray, RayLength);
  ICharacter* character = hit ? _characters.GetCharacterBySceneObject(*hit) : nullptr;
  return character && _characters.IsAvailable(*character) ? character : nullptr;
}

}
