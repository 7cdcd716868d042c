#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace Game::UI::inline Views {

/// Where a child anchored to the layer's middle must be placed to lie over an object of the world.
inline Vector2 PointOver(const SceneObject& object, RectTransform& layer) {
  return layer.ScreenToLocal(Vector2(object.Scene().MainCamera()->WorldToScreenPoint(object.Position())));
}

}
