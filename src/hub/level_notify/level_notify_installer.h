/*
 * Carries the level-up window's template and declares the step that binds it.
 */
#pragma once

#include "hub/level_notify/level_notify_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::LevelNotify::inline Installers {

struct LevelNotifyInstaller {
  Template<LevelNotifyCanvasView> Window;

  void Install(Container& container) const;
};

}
