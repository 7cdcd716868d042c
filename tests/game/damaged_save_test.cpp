/*
 * Spoils saves in many ways and checks that the game still starts, plays on and keeps what it
 * could not read. `PlayedSave` makes one healthy set of values; most tests put it into a fresh
 * game, damage a part and let the monkey play. The earlier tests damage values held in memory, the
 * last two damage bytes of the save file and of its log. Random choices come from fixed seeds, so
 * a failure shows up again on the next run.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "frame/data_storage/data_storage.h"
#include "game/endurance.h"
#include "platform/core/game_files.h"
#include "playtest/player.h"

namespace EnduranceTests {
namespace {

using Json = nlohmann::ordered_json;

/// The save of a player who has something in every record.
StoredValues PlayedSave() {
  TestGame game;
  game.SetStored("CurrencyStorage", RichPurse);
  Playtest::Player player(game);
  // One box is bought before equipping and one after, so that there are both worn items and items
  // left in the inventory.
  player.BuyBox();
  player.Equip();
  player.BuyBox();
  // Writes out the current data of each store, whether or not the game has saved it by itself yet.
  for (const auto* store : game.Game().Services().ResolveAll<Common::DataStorage::IDataStorage>()) {
    game.SetStored(store->Key(), store->GetData());
  }
  // Adds values that this short play does not bring about, so that they get damaged too.
  game.Run(R"(set LevelRewardStorage {"2":true,"3":true,"4":true}
              set CraftBenchStorage {"Fragments":[],"Item":null}
              set Time 2030-01-15T12:05:00
              set SpeedUp 1
              set Review 1
              set NewItemHandler 1
              set NewSkillHandler 1)");
  // Copied into the result, since the values belong to the game that ends here.
  return ValuesOf(game);
}

void StoreAll(TestGame& game, const StoredValues& values) {
  for (const auto& [key, text] : values) game.SetStored(key, text);
}

/// Variants of a value that are still JSON: one place at a time is emptied, doubled, left out or made extreme.
std::vector<Json> OddVariants(const Json& value) {
  // Each call starts with null. For [5] the result is null, [], [5,5], [] again with the entry
  // removed, and then [x] for each of the six variants of 5: ten in all.
  std::vector<Json> variants = {nullptr};
  if (value.is_number()) variants.insert(variants.end(), {0, -1, 99, INT_MIN, INT_MAX});
  if (value.is_string()) {
    variants.insert(variants.end(), {"zzz", "None", "Bat", "Mage", "0000-01-01T00:00:00", "9999-12-31T23:59:59"});
  }
  // Ends the recursion: plain values and empty containers have no places inside to change.
  if (!value.is_structured() || value.empty()) return variants;

  variants.push_back(value.is_array() ? Json::array() : Json::object());
  if (value.is_array()) variants.emplace_back(value).push_back(value.front());
  for (const auto& entry : value.items()) {
    // For an array the key is the index as text, so one pointer form serves arrays and objects
    // alike.
    const Json::json_pointer place("/" + entry.key());
    variants.push_back(value.patch({{{"op", "remove"}, {"path", place.to_string()}}}));
    // Each nested variant goes into its own copy of the whole value, so that everything else stays
    // intact.
    for (const Json& odd : OddVariants(entry.value())) variants.emplace_back(value)[place] = odd;
  }
  return variants;
}

TEST(DamagedSave, AnUnreadableRecordIsKeptAsideAndCostsNoOther) {
  const StoredValues played = PlayedSave();
  for (const auto& [key, text] : played) {
    SCOPED_TRACE(key);
    const bool isRecord = key.ends_with("Storage");
    // Half of a record's text lacks its closing bracket and cannot be parsed. Other values are
    // replaced by a lone brace.
    const std::string damaged = isRecord ? text.substr(0, text.size() / 2) : "{";
    TestGame game;
    StoreAll(game, played);
    game.SetStored(key, damaged);

    game.Start("MetaScene");

    // Only records are expected to leave a copy of the damaged text behind.
    if (isRecord) {
      EXPECT_EQ(game.Stored(key + ".damaged.1"), damaged);
    }
    // The remaining records must come through the start unchanged, to the letter.
    for (const auto& [other, whole] : played) {
      if (other != key && other.ends_with("Storage")) {
        EXPECT_EQ(game.Stored(other), whole);
      }
    }
    EXPECT_NO_THROW(game.Run("monkey 0"));
  }
}

TEST(DamagedSave, OddValuesBreakNoWindowAndLockNoBattle) {
  const StoredValues played = PlayedSave();
  std::vector<std::pair<std::string, std::string>> cases;
  for (const auto& [key, text] : played) {
    const bool isJson = Json::accept(text);
    // Text that is not JSON is wrapped as a JSON string, so that it gets the string variants.
    for (const Json& odd : OddVariants(isJson ? Json::parse(text) : Json(text))) {
      // Strings are stored bare, as `dump` would put quotes around them.
      cases.emplace_back(key, odd.is_string() ? odd.get<std::string>() : odd.dump());
    }
  }
  Random random(1);
  for (int round = 0; round < Rounds(4) && !cases.empty(); ++round) {
    // Swapping a random case to the end and popping it draws without repeats, and the loop stops
    // once the cases run out.
    std::swap(cases[random.Range(0, CountOf(cases))], cases.back());
    // Takes copies, because the next line destroys the element.
    const auto [key, odd] = cases.back();
    cases.pop_back();
    TestGame game;
    game.Seed = round;
    StoreAll(game, played);
    game.SetStored(key, odd);
    EXPECT_NO_THROW(game.Run("monkey 200")) << key << " = " << odd;
  }
}

TEST(DamagedSave, WornItemsOfALevelBelowTheFirstLeaveABattleThatEnds) {
  const StoredValues played = PlayedSave();
  // From just below zero down to the smallest int, where further subtraction would overflow.
  for (const int level : {-1, -40000, INT_MIN}) {
    Json worn = Json::parse(played.at("CharacterItemsStorage"));
    for (Json& item : worn) item["ItemLv"] = level;
    TestGame game;
    StoreAll(game, played);
    game.SetStored("CharacterItemsStorage", worn.dump());
    EXPECT_NO_THROW(game.Run("monkey 0\nuntil shown Result")) << level;
  }
}

TEST(DamagedSave, AmountsFarBelowZeroNeitherLockABattleNorOverflowItsResult) {
  TestGame game;
  // Exp is the smallest int here. Soft is the one ordinary amount and must still be 5 when the
  // result shows.
  game.Run(R"(set CurrencyStorage {"Soft": 5, "Stage": -1, "Energy": -2000000000, "Exp": -2147483648}
              monkey 0
              until shown Result)");
  EXPECT_EQ(Playtest::Player(game).Amount(Common::Currency::ECurrencyType::Soft), 5);
  game.Run("tap Result/ClaimRewardButton\nuntil scene MetaScene");
}

// A file that does not exist reads as empty, so comparing with it fails a test instead of
// throwing.
std::string BytesOfFile(const std::string& path) { return FileContents(path).value_or(""); }

TEST(DamagedSave, ADamagedFileNeverStopsTheGameAndIsKeptAsideIfItCannotBeRead) {
  const StoredValues played = PlayedSave();
  Random random(1);
  for (int round = 0; round < Rounds(3); ++round) {
    SCOPED_TRACE(round);
    const SaveFolder folder;
    {
      TestGame game;
      game.UseStore(folder.File());
      StoreAll(game, played);
    }
    // Read only after the game above is gone, so that it has finished with the file.
    std::string bytes = BytesOfFile(folder.File());
    // In turn: cut short, a byte of the header, a stretch anywhere.
    const int place = random.Range(1, round % 3 == 1 ? 100 : CountOf(bytes));
    // Where a single header byte is meant, `end` is just one past `place`; otherwise the stretch
    // has up to 199 bytes and stops at the end of the file.
    const int end = std::min(place + (round % 3 == 1 ? 1 : random.Range(1, 200)), CountOf(bytes));
    for (int index = place; index < end; ++index) bytes[index] = static_cast<char>(random.Range(0, 256));
    // Cuts off the bytes just garbled as well. As `place` is at least 1, something always remains.
    if (round % 3 == 0) bytes.resize(place);
    std::ofstream(folder.File(), std::ios::binary) << bytes;

    TestGame game;
    EXPECT_NO_THROW(game.UseStore(folder.File())) << place;
    const auto isThere = [&game](const auto& stored) { return game.Store().HasKey(stored.first); };
    // Damage that costs no key may go unnoticed. Once a key is missing, the file must have been
    // kept aside byte for byte.
    if (!std::ranges::all_of(played, isThere)) {
      EXPECT_TRUE(BytesOfFile(folder.File() + ".damaged-1") == bytes) << place;
    }
    EXPECT_NO_THROW(game.Run("monkey 0")) << place;
    EXPECT_EQ(game.CountLogged("Saving failed"), 0) << place;
  }
}

/// Each of the records, as a game started from the save would find them.
StoredValues LoadedRecords(const std::string& file, const StoredValues& played) {
  TestGame game;
  game.UseStore(file);
  StoredValues records;
  for (const auto& [key, text] : played) records[key] = game.Stored(key);
  // Makes sure that the save to compare with was itself read without complaint.
  EXPECT_EQ(game.CountLogged("damaged"), 0);
  return records;
}

TEST(DamagedSave, ADamagedLogThatCostsProgressIsKeptAside) {
  const StoredValues played = PlayedSave();
  Random random(1);
  for (int round = 0; round < Rounds(3); ++round) {
    SCOPED_TRACE(round);
    const SaveFolder folder;
    const SaveFolder killed;
    const std::string logs[] = {"", "-wal", "-shm"};
    std::map<std::string, std::string> left;
    {
      TestGame game;
      game.Seed = round;
      game.UseStore(folder.File());
      StoreAll(game, played);
      game.Run("monkey 60");
      // What a game killed now leaves.
      for (const std::string& log : logs) left[log] = BytesOfFile(folder.File() + log);
    }
    for (const auto& [log, bytes] : left) std::ofstream(killed.File() + log, std::ios::binary) << bytes;
    // The undamaged state is read from a copy in another folder, since opening a save may change
    // its files.
    const StoredValues whole = LoadedRecords(killed.File(), played);

    std::string& bytes = left["-wal"];
    // The `max` keeps the range valid for an empty log; `end` is then 0 and nothing is changed.
    const int place = random.Range(0, std::max(CountOf(bytes), 1));
    const int end = std::min(place + random.Range(1, 200), CountOf(bytes));
    for (int index = place; index < end; ++index) bytes[index] = static_cast<char>(random.Range(0, 256));
    // Overwrites what the closed game left with the files of the killed one, now with the damaged
    // log.
    for (const auto& [log, bytes] : left) std::ofstream(folder.File() + log, std::ios::binary) << bytes;

    TestGame game;
    EXPECT_NO_THROW(game.UseStore(folder.File())) << place;
    // Losing the tail of the log is allowed, but any record that differs from the undamaged state
    // requires the log to be kept.
    const bool isLost =
        std::ranges::any_of(whole, [&game](const auto& record) { return game.Stored(record.first) != record.second; });
    if (isLost) {
      EXPECT_TRUE(BytesOfFile(folder.File() + ".damaged-1-wal") == bytes) << place;
    }
    EXPECT_NO_THROW(game.Run("monkey 0")) << place;
    EXPECT_EQ(game.CountLogged("Saving failed"), 0) << place;
  }
}

}
}
