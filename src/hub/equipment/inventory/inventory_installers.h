/*
 * Declares the installers that register the inventory screen's objects with a container; one of
 * them also carries the template of the window.
 */
#pragma once

#include "hub/equipment/inventory/inventory_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Inventory::inline Installers {

struct InventoryInstaller {
  Template<InventoryCanvasView> Window;

  void Install(Container& container) const;
};

struct InventorySlotsInstaller {
  void Install(Container& container) const;
};

struct ItemInstaller {
  void Install(Container& container) const;
};

}
