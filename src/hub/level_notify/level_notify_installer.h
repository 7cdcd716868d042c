#pragma once

#include "hub/level_notify/level_notify_controller.h"
#include "platform/scene/scene.h"

namespace Meta::LevelNotify::inline Installers {

struct LevelNotifyInstaller {
  Template<LevelNotifyCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<LevelNotifyController>();
  }
};

}
