/*
 * Passes records straight to and from the preferences under their own keys; only `BackUp` does
 * more, as it has to choose a key that holds no other text.
 */
#pragma once

#include "frame/data_storage/data_storage.h"
#include "platform/core/preferences.h"

namespace Common::DataStorage::inline Controllers {

/// Keeps the records in the device's preference store.
class PrefsSaveBehaviour final : public IDataSaveBehaviour {
 public:
  explicit PrefsSaveBehaviour(IPreferences& preferences) : _preferences(preferences) {}

  std::string GetObject(const std::string& key) const override { return _preferences.GetString(key); }
  void SetObject(const std::string& key, std::string text) override { _preferences.SetString(key, std::move(text)); }
  std::string BackUp(const std::string& key) override;

 private:
  // Not owned, so the preferences must outlive this object.
  IPreferences& _preferences;
};

}
