#include "frame/data_storage/prefs_save_behaviour.h"

#include "platform/core/texts.h"

namespace Common::DataStorage::inline Controllers {

std::string PrefsSaveBehaviour::BackUp(const std::string& key) {
  const std::string text = GetObject(key);
  for (int number = 1;; ++number) {
    const std::string backupKey = Format("{0}.damaged.{1}", key, number);
    if (!_preferences.HasKey(backupKey)) _preferences.SetString(backupKey, text);
    // A damaged text is met again at every start until its store changes, and one copy of it is enough.
    if (_preferences.GetString(backupKey) == text) return backupKey;
  }
}

}
