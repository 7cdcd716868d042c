/*
 * Binds the settings window from its template, and the controller that works it.
 */
#include "hub/settings/settings_installer.h"

#include "platform/scene/scene.h"

namespace Meta::Settings::inline Installers {

void SettingsInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<MetaSettings>();
}

}
