/*
 * Runs the whole test game against a key-value store to check when records are written, what a
 * restart reads back and how damaged records are treated. Starting the game again keeps the store,
 * so a test plays one session, changes the device or the configs, and looks at the next session.
 * Stored texts are compared literally, which also pins the order of their fields.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frame/currency/currency.h"
#include "frame/data_storage/data_storage.h"
#include "frame/game_settings/game_settings.h"
#include "frame/localization/localization.h"
#include "support/test_game.h"

namespace {

using Common::Currency::ECurrencyType;
using Common::DataStorage::IDataStorage;
using namespace Common::GameSettings;

struct Saves : testing::Test, TestGame {
  // Collects the current record of each data store under its key. A shared key fails the test,
  // since two stores would then overwrite each other's saves.
  OrderedMap<std::string, std::string> Records() {
    OrderedMap<std::string, std::string> records;
    for (const IDataStorage* store : Game().Services().ResolveAll<IDataStorage>()) {
      EXPECT_FALSE(records.Contains(store->Key())) << "Two stores share " << store->Key();
      records[store->Key()] = store->GetData();
    }
    return records;
  }
};

TEST_F(Saves, CurrenciesAreWrittenAtTheirFirstChangeAndOutliveTheDefaults) {
  Configure(Common::Config::EConfigType::CurrencyValuesConfig, R"({"DefaultValues":{"Soft":50,"Stage":1,"Level":1}})");
  Start();
  // Adding 0 is no change, so nothing is written yet.
  Currencies().AddCurrency(ECurrencyType::Soft, 0);
  EXPECT_FALSE(Store().HasKey("CurrencyStorage"));

  std::string savedWhenTold;
  // The listener reads the store from inside the event, which proves that the record is written
  // before anyone is told. Spending 80 from 50 is allowed to go below zero and gives -30.
  const Subscription listening =
      Currencies().OnCurrencyChange.Subscribe([&](auto, int) { savedWhenTold = Stored("CurrencyStorage"); });
  Currencies().SpendCurrency(ECurrencyType::Soft, 80);
  EXPECT_EQ(savedWhenTold, R"({"Soft":-30,"Hard":0,"Exp":0,"Energy":0,"Stage":1,"Level":1,"Item":0,"CommonFragment":0,)"
                           R"("RareFragment":0,"EpicFragment":0,"LegendaryFragment":0,"Ticket":0})");

  // With the configured defaults gone, the next session has to take its amounts from the record.
  Options.ConfigOverrides.clear();
  Start();
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Soft), -30);
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Energy), 0);
}

TEST_F(Saves, AmountsStopAtTheEndsOfTheirRange) {
  using Limits = std::numeric_limits<int>;
  Start();
  Currencies().AddCurrency(ECurrencyType::Soft, Limits::max());
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Soft), Limits::max());
  Currencies().SetCurrency(ECurrencyType::Soft, -5);
  // From -5, spending 2147483647 would give -2147483652, which is below the int range, so the
  // amount stops at the minimum instead of wrapping round.
  Currencies().SpendCurrency(ECurrencyType::Soft, Limits::max());
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Soft), Limits::min());
}

TEST_F(Saves, SettingsStartInTheDevicesLanguageAndSurviveARestart) {
  // German is not offered, so the game falls back to English. Sound is already on, and switching
  // it on again writes nothing.
  Info.SystemLanguage = "German";
  Start();
  EXPECT_EQ(Get<ISettingsDataStorage>().Language(), ELanguage::English);
  Get<ISettingsController>().ChangeToggle(ESettingsToggle::Sound, true);
  EXPECT_FALSE(Store().HasKey("SettingsDataStorage"));

  // No settings were saved in the first session, so the device's language is consulted afresh.
  Info.SystemLanguage = "Russian";
  Start();
  Get<ISettingsController>().ChangeToggle(ESettingsToggle::Sound, false);
  EXPECT_EQ(Stored("SettingsDataStorage"),
            R"({"SettingsToggles":{"Notification":true,"Sound":false,"Music":true},"Language":"Russian"})");

  // From here on the saved Russian wins over the device's language.
  Info.SystemLanguage = "English";
  Start();
  EXPECT_FALSE(Get<ISettingsDataStorage>().GetToggleValue(ESettingsToggle::Sound));
  EXPECT_EQ(Get<Common::Localization::ILocalization>().CurrentLanguage(), "Russian");
}

TEST_F(Saves, ARecordWithGapsIsKeptAndFilled) {
  // Both records are valid but incomplete. What they hold is kept, and the missing fields, such as
  // Stage, get their starting values.
  SetStored("CurrencyStorage", R"({"Soft":777})");
  SetStored("SettingsDataStorage", R"({"SettingsToggles":{"Music":true}})");
  Start();
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Soft), 777);
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Stage), 1);
  EXPECT_EQ(Get<ISettingsDataStorage>().Language(), ELanguage::English);
  EXPECT_TRUE(Get<ISettingsDataStorage>().GetToggleValue(ESettingsToggle::Music));
}

TEST_F(Saves, DamageToOneRecordCostsNoOtherAndIsKeptAside) {
  Start();
  Currencies().SetCurrency(ECurrencyType::Soft, 12345);
  Get<ISettingsController>().ChangeToggle(ESettingsToggle::Music, false);
  // The undamaged records, against which the other stores are compared after each damaged start.
  const auto sound = Records();

  // Each record in turn is cut short by its last character, replaced by valid JSON of the wrong
  // shape, and emptied.
  for (const auto& [key, record] : sound) {
    const std::string truncated = record.substr(0, record.size() - 1);
    for (const std::string& damage : {truncated, std::string("42"), std::string()}) {
      SCOPED_TRACE(key + " = " + damage);
      // The game is ended before the records are laid out, so that a save of its own cannot
      // replace them.
      Quit();
      for (const auto& [each, text] : sound) SetStored(each, each == key ? damage : text);
      Start();
      for (const auto& [other, text] : Records()) {
        // A task period's two records stand and fall together.
        const bool isTwin = key.starts_with("Task") && other.starts_with("Task");
        if (other != key && !isTwin) {
          EXPECT_EQ(text, sound.At(other));
        }
      }
    }
    // Copies are numbered in the order the damage was met, and a later one does not overwrite an
    // earlier one.
    EXPECT_EQ(Stored(key + ".damaged.1"), truncated);
    EXPECT_EQ(Stored(key + ".damaged.2"), "42");
  }
}

TEST_F(Saves, TheSameDamageIsKeptOnce) {
  SetStored("CurrencyStorage", R"({"Soft":"many"})");
  Start();
  // The second start meets the same damaged text. It is logged again, hence two messages, but
  // refers to the existing copy instead of making a second.
  Start();
  EXPECT_EQ(Currencies().GetCurrency(ECurrencyType::Level), 1);
  EXPECT_EQ(CountLogged("kept as CurrencyStorage.damaged.1"), 2);
  EXPECT_FALSE(Store().HasKey("CurrencyStorage.damaged.2"));
}

}
