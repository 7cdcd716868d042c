/*
 * Declares the builder of the shop's loot box window, returning its view.
 */
#pragma once

#include "hub/equipment/shop/shop_canvas_view.h"

namespace Content {

Meta::Shop::ShopLootBoxCanvasView& ShopLootBoxWindow(SceneObject& root);

}
