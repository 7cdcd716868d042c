#include "platform/device/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"

inline namespace Platform {
namespace {

/// A prepared statement. The first failure is kept in `Result` and makes every later step do nothing.
class Statement {
 public:
  Statement(sqlite3* database, const char* text) { Result = sqlite3_prepare_v2(database, text, -1, &_handle, nullptr); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_handle); }

  /// The text must outlive the statement.
  void Bind(int position, const std::string& text) {
    if (Result == SQLITE_OK) {
      Result = sqlite3_bind_text64(_handle, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }

  /// Whether it has reached another row.
  bool Step() {
    if (Result != SQLITE_OK) return false;
    const int step = sqlite3_step(_handle);
    if (step != SQLITE_ROW && step != SQLITE_DONE) Result = step;
    return step == SQLITE_ROW;
  }

  std::string Column(int index) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, index)) : "";
  }

  int Result;

 private:
  sqlite3_stmt* _handle = nullptr;
};

[[noreturn]] void ThrowCannotSave(const std::string& file, const std::string& reason) {
  throw std::runtime_error("The game cannot save to " + file + ": " + reason + ".");
}

/// A plain error from our fixed statements means that the table is not the one we made.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}

SqlitePreferences::Claim::Claim(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  if (access(folder.c_str(), W_OK) != 0) ThrowCannotSave(file, std::strerror(errno));
  _descriptor = open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_descriptor < 0) ThrowCannotSave(file, std::strerror(errno));
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

  const int reason = errno;
  close(_descriptor);
  if (reason == EWOULDBLOCK) throw std::runtime_error("Another copy of the game is already running.");
  ThrowCannotSave(file, std::strerror(reason));
}

SqlitePreferences::Claim::~Claim() { close(_descriptor); }

SqlitePreferences::SqlitePreferences(std::string file)
    : _file(std::move(file)), _claim(_file), _database(nullptr, sqlite3_close) {
  int result = Load();
  if (MeansDamage(result)) {
    SetAside();
    // Whatever could still be read goes into the new file.
    for (const auto& [key, value] : _values) _pendingKeys.insert(key);
    result = Load();
  }
  if (result != SQLITE_OK) ThrowCannotSave(_file, sqlite3_errstr(result));
  Commit();
}

SqlitePreferences::~SqlitePreferences() { Sync(); }

std::optional<std::string> SqlitePreferences::Find(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void SqlitePreferences::SetString(const std::string& key, std::string value) {
  _values[key] = std::move(value);
  _pendingKeys.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  if (_values.erase(key) > 0) _pendingKeys.insert(key);
}

void SqlitePreferences::Commit() {
  if (_pendingKeys.empty()) return;
  const int result = WritePending();
  if (result == SQLITE_OK) {
    _pendingKeys.clear();
    if (_isFailing) Log::Info("Saving works again.");
  } else {
    Execute("ROLLBACK");
    if (!_isFailing) Log::Warning(std::string("Saving failed and will be tried again: ") + sqlite3_errstr(result));
  }
  _isFailing = result != SQLITE_OK;
}

void SqlitePreferences::Sync() {
  Commit();
  // Commits only reach the system's cache, which keeps frames short; a checkpoint waits for the disk.
  const int result = sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (result != SQLITE_OK) Log::Warning(std::string("The save did not reach the disk: ") + sqlite3_errstr(result));
}

int SqlitePreferences::Load() {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(_file.c_str(), &database);
  _database.reset(database);
  if (opened != SQLITE_OK) return opened;
  if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;

  // Closing would otherwise copy the log into a file that may turn out to be damaged.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Statement check(database, "PRAGMA integrity_check(1)"); !check.Step() || check.Column(0) != "ok") {
    return check.Result == SQLITE_OK ? SQLITE_CORRUPT : check.Result;
  }
  const int prepared = Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  if (prepared != SQLITE_OK) return prepared;

  Statement rows(database, "SELECT key, value FROM preferences");
  while (rows.Step()) _values[rows.Column(0)] = rows.Column(1);
  if (rows.Result != SQLITE_OK) return rows.Result;
  // It was opened for writing, so it is a damaged header that forbids it now.
  if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_CORRUPT;
  return sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

int SqlitePreferences::WritePending() {
  if (const int begun = Execute("BEGIN IMMEDIATE"); begun != SQLITE_OK) return begun;
  for (const std::string& key : _pendingKeys) {
    const auto entry = _values.find(key);
    const bool isKept = entry != _values.end();
    Statement write(_database.get(), isKept ? "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)"
                                            : "DELETE FROM preferences WHERE key = ?");
    write.Bind(1, key);
    if (isKept) write.Bind(2, entry->second);
    write.Step();
    if (write.Result != SQLITE_OK) return write.Result;
  }
  return Execute("COMMIT");
}

int SqlitePreferences::Execute(const char* statements) {
  return sqlite3_exec(_database.get(), statements, nullptr, nullptr, nullptr);
}

void SqlitePreferences::SetAside() {
  namespace fs = std::filesystem;
  _database.reset();
  const auto nameOf = [this](int number) { return _file + ".damaged-" + std::to_string(number); };
  int number = 1;
  while (fs::exists(nameOf(number))) ++number;
  // The log goes with its file: it may hold the latest progress, and must never be replayed into a new save.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(_file + suffix)) fs::rename(_file + suffix, nameOf(number) + suffix);
  }
  Log::Warning("The save was damaged. It is kept as " + nameOf(number) + ", and a new one is begun.");
}

}
