/*
 * Checks the shipped translations against their three sources of demand: the languages, the names
 * of enumeration members and the interface keys written in the source code. The fixture loads the
 * texts once for lookups by key, while two tests also read the files one by one, so that a failure
 * can name the file. The interface test works both ways and reports unknown keys as well as unused
 * ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/notifications/notifications.h"
#include "frame/currency/currency_enums.h"
#include "frame/game_settings/game_settings_enums.h"
#include "platform/core/game_files.h"
#include "platform/core/json.h"
#include "platform/core/translations.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_enums.h"
#include "progression/reward/reward_enums.h"
#include "progression/skill/skill_enums.h"
#include "progression/slot/slot_enums.h"
#include "progression/task/task_enums.h"

namespace {

/// Every "{0}" and "[V]" of a text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  // A set ignores order and repeats, since a language may move a placeholder or use it twice. "{0}
  // of {1}, {0}" gives just "{0}" and "{1}".
  std::set<std::string> placeholders;
  for (auto at = text.find_first_of("{["); at != text.npos; at = text.find_first_of("{[", at + 1)) {
    placeholders.insert(text.substr(at, text.find_first_of("}]", at) - at + 1));
  }
  return placeholders;
}

struct ShippedTranslations : testing::Test {
  // Files is declared before Texts and is ready when the body runs.
  ShippedTranslations() { Texts.Load(Files); }

  // Puts the name of each member into the pattern: "Tasks/{0}" with KillBoss asks for
  // "Tasks/KillBoss". Without a list it covers the whole enumeration, so a new member needs a text
  // at once.
  template <class Enum>
  void ExpectKeyForEach(std::string_view pattern, std::vector<Enum> members = EnumValues<Enum>()) const {
    for (const Enum member : members) ExpectKey(Format(pattern, member));
  }

  // Goes on after a failure, so one run lists all missing keys of a test.
  void ExpectKey(const std::string& key, const std::string& asker = "the game") const {
    if (!Texts.Find(key)) ADD_FAILURE() << asker << " asks for \"" << key << "\", which no file of data/texts holds";
  }

  GameFiles Files = GameFiles::BesideProgram();
  Translations Texts;
};

TEST_F(ShippedTranslations, EveryKeyHasEveryLanguageWithTheSamePlaceholders) {
  for (const std::string& file : Files.List("texts")) {
    // Reads the rows themselves, because each language has to be seen separately.
    for (const auto& [key, row] : FromJson<OrderedMap<std::string, Translations::Row>>(Files.Read(file))) {
      for (const auto language : EnumValues<Common::GameSettings::ELanguage>()) {
        SCOPED_TRACE(Format("{0}: {1} in {2}", file, key, language));
        const std::string text = row.ValueOr(EnumName(language));
        EXPECT_NE(text, "");
        // English is the reference, so a placeholder missing from the English text is reported for
        // the other languages that have it.
        EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.ValueOr("English")));
      }
    }
  }
}

TEST_F(ShippedTranslations, EveryKeyThatIsBuiltFromANameExists) {
  using namespace Common;
  auto characters = EnumValues<Character::ECharacterType>();
  // None is no character that could be shown, so it needs no name.
  std::erase(characters, Character::ECharacterType::None);
  ExpectKeyForEach("Characters/{0}", characters);
  ExpectKeyForEach<Character::ECharacterParams>("CharacterParams/{0}");
  ExpectKeyForEach<Currency::ECurrencyType>("Currencies/{0}");
  ExpectKeyForEach<Reward::ERewardType>("Rewards/{0}");
  ExpectKeyForEach<Skill::ESkillType>("Skills/{0}");
  ExpectKeyForEach<Skill::ESkillType>("Skills/DESC_{0}");
  ExpectKeyForEach<Task::ETaskType>("Tasks/{0}");
  for (const auto slot : EnumValues<Slot::EEquipSlot>()) {
    // Joins slot and rarity, so each pair has a text of its own that begins like "Items/Head_".
    ExpectKeyForEach<Item::EItemRarity>("Items/" + EnumName(slot) + "_{0}");
  }

  const auto notices = Content::NotificationTable();
  for (const auto& [kind, notice] : notices.Reminders) ExpectKey("Notifications/" + notice.Text);
  for (const auto& [kind, notice] : notices.Others) ExpectKey("Notifications/" + notice.Text);
}

// Collects the keys from the sources first, because the search for unused keys needs the complete
// set.
TEST_F(ShippedTranslations, TheInterfaceKeysAreExactlyThoseInTheSources) {
  // The build's texts folder is a link into the checkout.
  const auto sources = std::filesystem::canonical(Files.PathOf("texts")) / ".." / ".." / "src";
  std::set<std::string> used;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::ifstream source(file.path());
    for (std::string line; std::getline(source, line);) {
      // Skips only lines that are comments as a whole. A key in a comment after code still counts
      // as used.
      if (Trim(line).starts_with("//")) continue;
      // Works line by line and needs the opening quote directly before UI/, so a key must stand in
      // one piece in the source to be found.
      for (auto at = line.find("\"UI/"); at != line.npos; at = line.find("\"UI/", at + 1)) {
        // Starts after the opening quote and ends before the closing one. With quotes at 4 and 12
        // the key has 7 characters, as in "UI/Play".
        const std::string key = line.substr(at + 1, line.find('"', at + 1) - at - 1);
        // Such a piece is completed at run time and cannot be looked up itself.
        const bool isOnlyAPart = key.find('{') != key.npos || key.ends_with('_') || key.ends_with('/');
        if (!isOnlyAPart) ExpectKey(key, file.path().filename());
        // Pieces are stored too, but only an identical key counts as used. A translation whose key
        // is put together from a piece is therefore reported below, unless its full key also
        // stands somewhere in the sources.
        used.insert(key);
      }
    }
  }
  for (const std::string& file : Files.List("texts")) {
    for (const auto& [key, row] : FromJson<OrderedMap<std::string, Translations::Row>>(Files.Read(file))) {
      EXPECT_TRUE(!key.starts_with("UI/") || used.contains(key)) << "nothing asks for " << key << " of " << file;
    }
  }
}

}
