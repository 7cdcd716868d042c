#pragma once

#include "platform/scene/scene.h"

namespace Game::Systems::RaycastSystem {

/// The nearest object with a collider that the main camera shows under the pointer, or null.
SceneObject* ObjectUnderPointer(Scene& scene);

}
