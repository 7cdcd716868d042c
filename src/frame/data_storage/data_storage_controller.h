#pragma once

#include "frame/data_storage/data_storage.h"
#include "platform/core/container.h"

namespace Common::DataStorage::inline Controllers {

/// Loads every store when it is created, and from then on saves each at its every change.
class DataStorageController final : public IDataStorageController {
 public:
  DataStorageController(IDataSaveBehaviour& saveBehaviour, const All<IDataStorage>& datas);

 private:
  void Load(IDataStorage& storage);
  void Save(const IDataStorage& storage);

  IDataSaveBehaviour& _saveBehaviour;
  Subscriptions _subscriptions;
};

}
