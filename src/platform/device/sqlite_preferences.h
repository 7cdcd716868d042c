#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/preferences.h"

struct sqlite3;

inline namespace Platform {

/// The player's save: one SQLite table, read once into memory and written a frame at a time. A damaged file is set
/// aside under another name, and a write that fails is tried again at every commit.
class SqlitePreferences final : public IPreferences {
 public:
  /// Throws, with a message for the player and the save untouched, when it is in use or cannot be written.
  explicit SqlitePreferences(std::string file);
  ~SqlitePreferences() override;

  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, std::string value) override;
  void DeleteKey(const std::string& key) override;
  void Commit() override;
  void Sync() override;

 private:
  /// Keeps other copies of the game away from the save. The system lets go of it however the process ends.
  class Claim {
   public:
    explicit Claim(const std::string& file);
    Claim(const Claim&) = delete;
    ~Claim();

   private:
    int _descriptor;
  };

  /// These return SQLite's result code.
  int Load();
  int WritePending();
  int Execute(const char* statements);
  void SetAside();

  std::string _file;
  Claim _claim;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  std::map<std::string, std::string> _values;
  std::set<std::string> _pendingKeys;
  bool _isFailing = false;
};

}
