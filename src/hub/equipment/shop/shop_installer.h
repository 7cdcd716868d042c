/*
 * Holds the templates of the shop's two windows and binds them with their controllers.
 */
#pragma once

#include "hub/equipment/shop/shop_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Shop::inline Installers {

struct ShopInstaller {
  Template<ShopCanvasView> Window;
  Template<ShopLootBoxCanvasView> LootBoxWindow;

  void Install(Container& container) const;
};

}
