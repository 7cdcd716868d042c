/*
 * Declares the builder that returns the developer view for a root object.
 */
#pragma once

#include "hub/debug/debug_views.h"

namespace Content {

Meta::Debug::MetaDebugCanvasView& DeveloperWindow(SceneObject& root);

}
