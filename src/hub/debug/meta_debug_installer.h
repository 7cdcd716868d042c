#pragma once

#include "hub/debug/debug_controller.h"
#include "platform/scene/scene.h"

namespace Meta::Debug::inline Installers {

struct MetaDebugInstaller {
  Template<MetaDebugCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<DebugController>();
  }
};

}
