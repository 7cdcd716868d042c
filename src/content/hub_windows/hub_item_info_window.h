/*
 * Declares the builder that returns the item card's view for a root.
 */
#pragma once

#include "hub/equipment/item_info/item_info_canvas_view.h"

namespace Content {

Meta::ItemInfo::ItemInfoCanvasView& HubItemInfoWindow(SceneObject& root);

}
