#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace Game::UI::inline Views {

/// Where a child anchored to the layer's middle must be placed to lie over a point of the world.
inline Vector2 PointOver(Vector3 point, RectTransform& layer) {
  return layer.ScreenToLocal(Vector2(layer.Object().Scene().MainCamera()->WorldToScreenPoint(point)));
}

inline Vector2 PointOver(const SceneObject& object, RectTransform& layer) {
  return PointOver(object.Position(), layer);
}

}
