/*
 * Binds the settings controller, the store and the start-up step that supplies defaults; the one
 * store serves both of the others through different interfaces.
 */
#include "frame/game_settings/settings_installer.h"

#include "frame/game_settings/settings_controller.h"
#include "frame/game_settings/settings_data_initialize.h"
#include "frame/game_settings/settings_data_storage.h"

namespace Common::GameSettings::inline Installers {

void SettingsInstaller::Install(Container& container) const {
  container.Bind<SettingsController>();
  container.Bind<SettingsDataStorage>();
  container.Bind<SettingsDataInitialize>();
}

}
