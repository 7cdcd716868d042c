#pragma once

#include "platform/scene/mesh.h"
#include "platform/scene/scene_object.h"

namespace Content {

/// Shows a mesh, built about its origin and facing -z, that bobs and sways at `height` over its shadow.
void AddHoveringModel(SceneObject& object, SharedMesh mesh, float height);

}
