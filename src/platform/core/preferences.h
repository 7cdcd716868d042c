#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/interface.h"
#include "platform/core/texts.h"

inline namespace Platform {

/// The device's key-value store. Reads see writes at once; the writes of a frame are stored together or not at all.
struct IPreferences : Interface {
  virtual std::optional<std::string> Find(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  /// Stores what was written since the last commit. The game loop calls it at the end of each frame.
  virtual void Commit() = 0;
  /// Commits, and waits until the data is on the disk.
  virtual void Sync() = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  std::string GetString(const std::string& key) const { return Find(key).value_or(""); }
  int GetInt(const std::string& key, int fallback = 0) const { return ParseInteger(GetString(key)).value_or(fallback); }
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

/// A store that lasts as long as the object does.
class MemoryPreferences final : public IPreferences {
 public:
  const std::map<std::string, std::string>& Values() const { return _values; }

  std::optional<std::string> Find(const std::string& key) const override {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
  }
  void SetString(const std::string& key, std::string value) override { _values[key] = std::move(value); }
  void DeleteKey(const std::string& key) override { _values.erase(key); }
  void Commit() override {}
  void Sync() override {}

 private:
  std::map<std::string, std::string> _values;
};

}
