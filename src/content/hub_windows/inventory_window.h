/*
 * Declares the builder that returns the inventory view for a root object.
 */
#pragma once

#include "hub/equipment/inventory/inventory_canvas_view.h"

namespace Content {

Meta::Inventory::InventoryCanvasView& InventoryWindow(SceneObject& root);

}
