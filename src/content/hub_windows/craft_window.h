/*
 * Declares the builder that returns the craft view for a root object.
 */
#pragma once

#include "hub/equipment/craft/craft_canvas_view.h"

namespace Content {

Meta::Craft::CraftCanvasView& CraftWindow(SceneObject& root);

}
