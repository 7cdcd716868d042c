/*
 * Binds the controller that loads and saves the stores, together with the preference-backed
 * behaviour that its constructor asks for.
 */
#include "frame/data_storage/data_storage_installer.h"

#include "frame/data_storage/data_storage_controller.h"
#include "frame/data_storage/prefs_save_behaviour.h"

namespace Common::DataStorage::inline Installers {

void DataStorageInstaller::Install(Container& container) const {
  container.Bind<PrefsSaveBehaviour>();
  container.Bind<DataStorageController>();
}

}
