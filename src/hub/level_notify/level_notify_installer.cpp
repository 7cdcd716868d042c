/*
 * Registers the level-up window, made from its template, and then its controller in the container.
 */
#include "hub/level_notify/level_notify_installer.h"

#include "hub/level_notify/level_notify_controller.h"
#include "platform/scene/scene.h"

namespace Meta::LevelNotify::inline Installers {

void LevelNotifyInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<LevelNotifyController>();
}

}
