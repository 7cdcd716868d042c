#pragma once

#include "hub/navigation/navigation_controller.h"
#include "hub/navigation/tab_badges.h"
#include "platform/scene/scene.h"

namespace Meta::Navigation::inline Installers {

struct NavigationInstaller {
  Template<NavigationCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<NavigationController>();
    container.Bind<ItemNewNotifyController>();
    container.Bind<SkillNewNotifyController>();
  }
};

}
