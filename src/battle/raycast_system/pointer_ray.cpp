#include "battle/raycast_system/pointer_ray.h"

#include "platform/scene/camera.h"
#include "platform/scene/collider.h"

namespace Game::Systems::RaycastSystem {

SceneObject* ObjectUnderPointer(Scene& scene) {
  constexpr float RayLength = 100;
  // A click in a bar beside the picture aims at the picture's edge, and never at what the camera leaves unseen.
  const Vector2 point = scene.Screen().NearestShown(scene.Input().PointerPosition());
  return Raycast(scene, scene.MainCamera()->ScreenPointToRay(point), RayLength);
}

}
