/*
 * Declares the installer that holds the craft window's template and binds its parts.
 */
#pragma once

#include "hub/equipment/craft/craft_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Craft::inline Installers {

struct CraftInstaller {
  Template<CraftCanvasView> Window;

  void Install(Container& container) const;
};

}
