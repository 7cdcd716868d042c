#pragma once

#include "battle_flow/debug/debug_views.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Debug::inline Installers {

struct DebugInstaller {
  Template<DebugButtonCanvasView> OpenButton;
  Template<DebugCanvasView> Console;
  Template<DebugFPSCanvasView> FrameRate;

  void Install(Container& container) const;
};

}
