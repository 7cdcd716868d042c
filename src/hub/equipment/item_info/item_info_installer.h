/*
 * Declares the item card's installer, which carries the template of its window.
 */
#pragma once

#include "hub/equipment/item_info/item_info_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::ItemInfo::inline Installers {

struct ItemInfoInstaller {
  Template<ItemInfoCanvasView> Window;

  void Install(Container& container) const;
};

}
