/*
 * Tests that saved preferences survive ordinary use, a second copy of the game, damaged files,
 * failed writes and a killed process. Each test gets a temporary folder of its own, and warnings
 * from the log are collected so that silence can be checked as well. Values go through `Commit`
 * into SQLite's write-ahead log beside the file, and `Sync` also brings them into the file itself.
 * Many tests rely on scopes: leaving one closes the save, which writes what is pending and
 * releases the file for the next opening.
 */
#include "platform/device/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/core/game_files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

// Opens the save and closes it again at once; an empty text means it was accepted.
std::string RefusalOf(const std::string& path) try {
  const SqlitePreferences save(path);
  return "";
} catch (const std::runtime_error& refusal) {
  return refusal.what();
}

struct SaveFile : testing::Test {
  // `mkdtemp` replaces the six X in place, so from here on `Folder` holds the real name that
  // `Path` builds on.
  SaveFile() { EXPECT_TRUE(mkdtemp(Folder.data())); }
  ~SaveFile() override { std::filesystem::remove_all(Folder); }

  std::string Path() const { return Folder + "/save"; }
  std::string BytesOf(const std::string& name) const { return GameFiles(Folder).Read(name); }

  std::string Folder = testing::TempDir() + "emberroad-save-XXXXXX";
  std::vector<std::string> Warnings;
  Subscription Listening = Log::OnMessage().Subscribe([this](ELogLevel level, std::string_view message) {
    if (level == ELogLevel::Warning) Warnings.emplace_back(message);
  });
};

TEST_F(SaveFile, KeepsWhatWasWrittenAndForgetsWhatWasDeleted) {
  // Quotes, SQL, Cyrillic letters and a zero byte in the middle: the text must be stored by its
  // length and never become part of a statement. It serves as both key and value.
  const std::string awkward = std::string("'); DROP TABLE preferences; -- Герой") + '\0' + "end";
  {
    SqlitePreferences save(Path());
    save.SetString(awkward, awkward);
    save.SetString("Empty", "");
    save.SetInt("Gone", 1);
    save.Commit();
    // Neither this deletion nor the next value is committed, so they reach the file when the save
    // closes.
    save.DeleteKey("Gone");
    save.SetInt("Last", 7);
  }
  const SqlitePreferences save(Path());
  EXPECT_EQ(save.Find(awkward), awkward);
  // A stored empty text differs from a missing key.
  EXPECT_EQ(save.Find("Empty"), "");
  EXPECT_FALSE(save.HasKey("Gone"));
  EXPECT_EQ(save.GetInt("Last"), 7);
  EXPECT_TRUE(Warnings.empty());
}

TEST_F(SaveFile, ASecondCopyAndAnUnusableFolderAreRefused) {
  SqlitePreferences first(Path());
  first.SetInt("Gold", 5);
  first.Commit();
  // File and log are compared byte for byte, as a refused opening must leave the running copy's
  // data untouched.
  const std::string before = BytesOf("save") + BytesOf("save-wal");

  EXPECT_EQ(RefusalOf(Path()), "Another copy of the game is already running.");
  // `Path()` is a file here, so no folder can exist below it.
  EXPECT_TRUE(RefusalOf(Path() + "/inside-a-file/save").starts_with("The game cannot save"));
  EXPECT_EQ(BytesOf("save") + BytesOf("save-wal"), before);
}

TEST_F(SaveFile, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // The header, then a page of the table.
  int number = 0;
  for (const int offset : {0, 4096}) {
    // The temporary closes at the end of the statement, so the value is in the file before it is
    // damaged. In the second pass this works on the new file that replaced the first.
    SqlitePreferences(Path()).SetInt("Gold", 5);
    std::fstream(Path(), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, 'x');
    const std::string damaged = BytesOf("save");

    EXPECT_FALSE(SqlitePreferences(Path()).HasKey("Gold"));
    // The number goes up from pass to pass, so a second damaged file does not replace the first.
    EXPECT_EQ(BytesOf("save.damaged-" + std::to_string(++number)), damaged);
  }
  EXPECT_EQ(Warnings.size(), 2u);
}

TEST_F(SaveFile, ADamagedLogIsSetAsideWithItsFileAndOneCutShortByAKillIsNot) {
  constexpr int LogHeader = 32;
  constexpr int FrameHeader = 24;
  struct Case {
    int Offset;
    bool IsCut;
  };
  // A byte of the log's header, of the first frame's header and page, and of the last page; the last frame half
  // written.
  for (const auto [offset, isCut] : {Case{20, false}, Case{LogHeader + 4, false},
                                     Case{LogHeader + FrameHeader + 900, false}, Case{-100, false}, Case{-100, true}}) {
    // The last two cases share the offset -100 and differ in whether the log is cut or a byte is
    // changed.
    SCOPED_TRACE(offset);
    // A fresh folder makes the numbering start at 1 again, as the last check of the loop expects.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directory(Folder);
    std::string file;
    std::string log;
    std::string index;
    {
      SqlitePreferences save(Path());
      save.SetInt("Gold", 5);
      // Puts Gold into the file itself, so it survives even when the log has to be set aside.
      save.Sync();
      // Each commit adds a frame to a log that starts again after the checkpoint.
      for (int frame = 1; frame <= 3; ++frame) {
        // A kill in the middle of a frame leaves the index of the one before.
        if (frame == 3 && isCut) index = BytesOf("save-shm");
        save.SetInt("Frame", frame);
        save.Commit();
      }
      // What a killed game leaves.
      file = BytesOf("save");
      // Read while the save is still open, since closing would tidy up the log that a killed
      // process leaves behind. The copies are put back once the block has ended.
      log = BytesOf("save-wal");
      if (!isCut) index = BytesOf("save-shm");
    }
    const int place = offset < 0 ? CountOf(log) + offset : offset;
    if (isCut) {
      log.resize(place);
    } else {
      // Flipping all bits changes the byte whatever it was.
      log[place] = static_cast<char>(~log[place]);
    }
    std::ofstream(Path(), std::ios::binary) << file;
    std::ofstream(Path() + "-wal", std::ios::binary) << log;
    std::ofstream(Path() + "-shm", std::ios::binary) << index;
    Warnings.clear();

    const SqlitePreferences save(Path());
    EXPECT_EQ(save.GetInt("Gold"), 5);
    EXPECT_EQ(Warnings.size(), isCut ? 0u : 1u);
    if (isCut) {
      // The third frame is incomplete, so the second is the last whole one. That is the normal
      // trace of a kill and gives no warning.
      EXPECT_EQ(save.GetInt("Frame"), 2);
    } else {
      EXPECT_EQ(BytesOf("save.damaged-1-wal"), log);
    }
  }
}

TEST_F(SaveFile, AHeaderThatForbidsWritingCostsNoProgress) {
  // SQLite treats a file as read-only when this byte is above 2, and "x" is 120.
  constexpr int WriteVersionOffset = 18;
  SqlitePreferences(Path()).SetInt("Gold", 5);
  std::fstream(Path(), std::ios::in | std::ios::out | std::ios::binary).seekp(WriteVersionOffset) << 'x';

  SqlitePreferences(Path()).SetInt("Gems", 2);

  const SqlitePreferences save(Path());
  EXPECT_EQ(save.GetInt("Gold"), 5);
  EXPECT_EQ(save.GetInt("Gems"), 2);
  // One warning for three openings: the second repairs the save and keeps Gold, and the third
  // finds nothing to report.
  EXPECT_EQ(Warnings.size(), 1u);
}

TEST_F(SaveFile, AFailedWriteIsLoggedOnceAndTriedAgainAsAWhole) {
  SqlitePreferences save(Path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  // Runs statements on a second, plain connection and joins the first column of the rows found.
  // The callback returns 0 because SQLite would stop at any other value.
  const auto run = [other](const char* statements) {
    std::string keys;
    const auto collect = [](void* into, int, char** row, char**) {
      *static_cast<std::string*>(into) += row[0];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(other, statements, collect, &keys, nullptr), SQLITE_OK);
    return keys;
  };
  // Makes the insertion of B fail while A would still go through.
  run("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'B' BEGIN SELECT RAISE(ABORT, 'full'); END");

  save.SetInt("A", 1);
  save.SetInt("B", 2);
  save.Commit();
  save.Commit();
  EXPECT_EQ(save.GetInt("B"), 2);
  // A is missing too, as both belong to one transaction. The value of B can still be read from
  // memory, and the second failure adds no warning.
  EXPECT_EQ(run("SELECT key FROM preferences"), "");
  EXPECT_EQ(Warnings.size(), 1u);

  run("DROP TRIGGER full");
  // Nothing is set again: the failed changes are still pending and now go through together.
  save.Commit();
  EXPECT_EQ(run("SELECT key FROM preferences ORDER BY key"), "AB");
  sqlite3_close(other);
}

constexpr int KeysInFrame = 6;

// Six such records make over 18000 bytes, more than four pages of 4096, so a half-written frame
// would show as a mixture. The number tells apart frames that share a letter, such as 1 and 27.
std::string RecordOfFrame(int frame) { return std::string(3000, 'a' + frame % 26) + std::to_string(frame); }

/// Writes frame after frame and reports each on `pipe` once it is committed.
[[noreturn]] void WriteUntilKilled(const std::string& path, int pipe) try {
  SqlitePreferences save(path);
  // Continues after the saved frame, so the numbers keep growing over the rounds.
  for (int frame = save.GetInt("Frame") + 1;; ++frame) {
    save.SetInt("Frame", frame);
    for (int key = 0; key < KeysInFrame; ++key) save.SetString(std::to_string(key), RecordOfFrame(frame));
    frame % 7 == 0 ? save.Sync() : save.Commit();
    // Reported after the commit, so a number in the pipe stands for a frame that must be found
    // later. `_exit` skips the exit handlers that the child has copied from the test program.
    if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
  }
} catch (...) {
  _exit(1);
}

TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesAWholeFrame) {
  Random random(1);
  for (int round = 0; round < 20; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteUntilKilled(Path(), ends[1]);
    // While the parent held this end open, the draining loop below would wait forever instead of
    // seeing the end of the pipe.
    close(ends[1]);

    int committed = 0;
    // Waits for the first commit, so the kill meets a writer that is already at work.
    EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
    usleep(random.Range(0, 6000));
    kill(writer, SIGKILL);
    // The writer has to be gone before its save is opened again.
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    close(ends[0]);

    const SqlitePreferences save(Path());
    const int frame = save.GetInt("Frame");
    // The kill may fall between commit and report: with 12 reported, 13 may already be saved.
    EXPECT_GE(frame, committed);
    for (int key = 0; key < KeysInFrame; ++key) ASSERT_EQ(save.GetString(std::to_string(key)), RecordOfFrame(frame));
  }
  EXPECT_TRUE(Warnings.empty());
}

}
