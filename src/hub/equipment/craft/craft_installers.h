#pragma once

#include "hub/equipment/craft/craft_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Craft::inline Installers {

/// For the root container, where all stores are loaded.
struct CraftBenchInstaller {
  void Install(Container& container) const;
};

struct CraftInstaller {
  Template<CraftCanvasView> Window;

  void Install(Container& container) const;
};

}
