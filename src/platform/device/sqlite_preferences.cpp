#include "platform/device/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/core/game_files.h"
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

/// SQLite's running sum over a log's header and frames.
struct Checksum {
  std::uint32_t First = 0;
  std::uint32_t Second = 0;

  bool operator==(const Checksum&) const = default;
};

std::uint32_t WordAt(std::string_view bytes, std::size_t at, bool isBigEndian = true) {
  std::uint32_t word = 0;
  for (int index = 0; index < 4; ++index) {
    const auto byte = static_cast<unsigned char>(bytes[at + (isBigEndian ? index : 3 - index)]);
    word = word << 8 | byte;
  }
  return word;
}

Checksum StoredChecksum(std::string_view header, std::size_t at) {
  return {WordAt(header, at), WordAt(header, at + 4)};
}

Checksum Summed(Checksum sum, std::string_view bytes, bool isBigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum.First += WordAt(bytes, at, isBigEndian) + sum.Second;
    sum.Second += WordAt(bytes, at + 4, isBigEndian) + sum.First;
  }
  return sum;
}

/// A log or index that is not there reads as empty, as it usually is not.
std::string BytesOfFile(const std::string& path) { return FileContents(path).value_or(""); }

/// How many frames of the log the last writer had committed, from the index that it left beside the log, if that index
/// is whole and belongs to this log. The index is written after the frames that it counts.
std::optional<std::uint32_t> CommittedFrames(const std::string& indexFile, std::string_view logHeader) {
  constexpr std::size_t CopySize = 48;
  const std::string index = BytesOfFile(indexFile);
  if (index.size() < 2 * CopySize) return std::nullopt;
  const std::string_view copy(index.data(), CopySize);
  // The index is in the machine's own order.
  const bool isBigEndian = std::endian::native == std::endian::big;
  const auto nativeWord = [&copy, isBigEndian](std::size_t at) { return WordAt(copy, at, isBigEndian); };
  if (copy != std::string_view(index.data() + CopySize, CopySize) || copy[12] == 0 ||
      copy.substr(32, 8) != logHeader.substr(16, 8) ||
      Summed({}, copy.substr(0, 40), isBigEndian) != Checksum{nativeWord(40), nativeWord(44)}) {
    return std::nullopt;
  }
  return nativeWord(16);
}

/// Whether damage to the write-ahead log hides a commit from SQLite, which replays a log only up to its first bad
/// frame and says nothing of the rest. A frame cut short by a kill is no damage, and frames left over from before the
/// last checkpoint have other salts.
bool IsLogDamaged(const std::string& file) {
  constexpr std::size_t HeaderSize = 32;
  constexpr std::size_t FrameHeaderSize = 24;
  constexpr std::uint32_t Magic = 0x377f0682;
  const std::string log = BytesOfFile(file + "-wal");
  if (log.size() <= HeaderSize) return false;

  const std::string_view header(log.data(), HeaderSize);
  const bool isBigEndian = (WordAt(header, 0) & 1) != 0;
  const std::uint32_t pageSize = WordAt(header, 8);
  // A header is written whole before the frames that follow it, so a bad one loses them all.
  if ((WordAt(header, 0) & ~1u) != Magic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 ||
      Summed({}, header.substr(0, 24), isBigEndian) != StoredChecksum(header, 24)) {
    return true;
  }
  const std::size_t frameSize = FrameHeaderSize + pageSize;
  Checksum previous = StoredChecksum(header, 24);
  bool isReplayed = true;
  std::uint32_t replayedFrames = 0;
  for (std::size_t at = HeaderSize; at + frameSize <= log.size(); at += frameSize) {
    const std::string_view frame(log.data() + at, frameSize);
    const Checksum sum =
        Summed(Summed(previous, frame.substr(0, 8), isBigEndian), frame.substr(FrameHeaderSize), isBigEndian);
    const bool isWhole = frame.substr(8, 8) == header.substr(16, 8) && sum == StoredChecksum(frame, 16);
    const bool isCommit = WordAt(frame, 4) != 0;
    // Past the damage, the sum goes on from each frame's own.
    if (!isReplayed && isWhole && isCommit) return true;
    isReplayed = isReplayed && isWhole && WordAt(frame, 0) != 0;
    if (isReplayed && isCommit) replayedFrames = static_cast<std::uint32_t>((at - HeaderSize) / frameSize + 1);
    previous = StoredChecksum(frame, 16);
  }
  // Only the index can tell that the last commit is missing.
  return CommittedFrames(file + "-shm", header).value_or(0) > replayedFrames;
}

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
  // Checked before SQLite reads the log, but reported once whatever it could replay has been read.
  const bool isLogDamaged = IsLogDamaged(_file);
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
  if (isLogDamaged) return SQLITE_CORRUPT;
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
