#pragma once

#include <string>

#include "platform/core/preferences.h"

namespace Common::DataStorage::inline Controllers {

/// Remembers, across restarts, that there is something which the player has not seen.
class NewsFlag {
 public:
  NewsFlag(IPreferences& preferences, std::string key) : _preferences(preferences), _key(std::move(key)) {}

  bool IsSet() const { return _isSet; }
  void Load() { _isSet = _preferences.HasKey(_key); }
  void Set() {
    _preferences.SetInt(_key, 1);
    _isSet = true;
  }
  /// `IsSet` follows at the next `Load`.
  void MarkSeen() { _preferences.DeleteKey(_key); }

 private:
  IPreferences& _preferences;
  std::string _key;
  bool _isSet = false;
};

}
