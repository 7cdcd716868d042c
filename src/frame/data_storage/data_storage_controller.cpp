/*
 * Moves records between the stores and the place where they are kept: in at construction, and out
 * whenever a store raises `OnChange`.
 */
#include "frame/data_storage/data_storage_controller.h"

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Common::DataStorage::inline Controllers {

DataStorageController::DataStorageController(IDataSaveBehaviour& saveBehaviour, const All<IDataStorage>& datas)
    : _saveBehaviour(saveBehaviour) {
  for (IDataStorage* storage : datas) {
    // Loading comes before subscribing, so an `OnChange` raised during the load would not write
    // the record straight back.
    Load(*storage);
    _subscriptions += storage->OnChange.Subscribe([this](const IDataStorage& changed) { Save(changed); });
  }
}

void DataStorageController::Load(IDataStorage& storage) {
  const std::string key = storage.Key();
  try {
    storage.SetData(_saveBehaviour.GetObject(key));
  } catch (const JsonError& failure) {
    // The copy must be made before the store starts afresh, because its next save overwrites the
    // unreadable text under the same key.
    const std::string backupKey = _saveBehaviour.BackUp(key);
    Log::Warning(Format("The saved {0} cannot be read ({1}). It is kept as {2}, and starts afresh.", key,
                        failure.what(), backupKey));
    storage.SetData("");
  }
}

void DataStorageController::Save(const IDataStorage& storage) {
  _saveBehaviour.SetObject(storage.Key(), storage.GetData());
}

}
