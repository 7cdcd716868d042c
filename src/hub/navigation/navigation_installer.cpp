/*
 * Registers the navigation view from its template first, then the controller and the two badge
 * controllers, all of which take that view.
 */
#include "hub/navigation/navigation_installer.h"

#include "hub/navigation/navigation_controller.h"
#include "hub/navigation/tab_badges.h"
#include "platform/scene/scene.h"

namespace Meta::Navigation::inline Installers {

void NavigationInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<NavigationController>();
  container.Bind<ItemNewNotifyController>();
  container.Bind<SkillNewNotifyController>();
}

}
