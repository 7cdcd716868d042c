#pragma once

#include "platform/scene/scene.h"

namespace Game::Systems::RaycastSystem {

/// The nearest object with a collider that the main camera shows under the pointer, or null. A pointer beside the
/// picture counts as being at its nearest edge.
SceneObject* ObjectUnderPointer(Scene& scene);

}
