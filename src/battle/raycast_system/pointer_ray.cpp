#include "battle/raycast_system/pointer_ray.h"

#include "platform/scene/camera.h"
#include "platform/scene/collider.h"

namespace Game::Systems::RaycastSystem {

SceneObject* ObjectUnderPointer(Scene& scene) {
  constexpr float RayLength = 100;
  return Raycast(scene, scene.MainCamera()->ScreenPointToRay(scene.Input().PointerPosition()), RayLength);
}

}
