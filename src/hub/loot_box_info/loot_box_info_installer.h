/*
 * Carries the loot box preview's window template and declares the step that binds it.
 */
#pragma once

#include "hub/loot_box_info/loot_box_info_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::LootBoxInfo::inline Installers {

struct LootBoxInfoInstaller {
  Template<LootBoxInfoCanvasView> Window;

  void Install(Container& container) const;
};

}
