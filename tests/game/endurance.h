#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/test_game.h"

namespace EnduranceTests {

/// How often to try something: the short count times EMBERROAD_ENDURANCE, which makes a long run of the same tests.
inline int Rounds(int shortCount) {
  const char* factor = std::getenv("EMBERROAD_ENDURANCE");
  return shortCount * (factor ? ParseInteger(factor).value_or(1) : 1);
}

/// Has every mode open, and enough to buy from every shelf.
inline constexpr const char* RichPurse = R"({"Soft": 90000, "Hard": 9000, "Stage": 9, "Level": 4, "Ticket": 9,)"
                                         R"( "CommonFragment": 40, "LegendaryFragment": 10})";

using StoredValues = std::map<std::string, std::string>;

/// All that a game without a save file has stored.
inline const StoredValues& ValuesOf(TestGame& game) { return dynamic_cast<MemoryPreferences&>(game.Store()).Values(); }

/// A folder for a save file, gone with the test.
class SaveFolder {
 public:
  SaveFolder() { EXPECT_TRUE(mkdtemp(_path.data())); }
  SaveFolder(const SaveFolder&) = delete;
  ~SaveFolder() { std::filesystem::remove_all(_path); }

  std::string File() const { return _path + "/save"; }

 private:
  std::string _path = testing::TempDir() + "emberroad-game-XXXXXX";
};

}
