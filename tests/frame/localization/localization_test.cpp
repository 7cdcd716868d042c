/*
 * Checks how texts are looked up, how time left is worded and how skill descriptions are filled
 * in. Each test builds its own small translation table, and the controllers under test turn a
 * type, a time span or a skill into a key and fill in the text found there.
 */
#include <gtest/gtest.h>

#include "frame/localization/localization_skills_controller.h"
#include "frame/localization/localization_timer_controller.h"
#include "frame/localization/table_localization.h"
#include "support/test_game.h"

namespace {

using namespace Common::Localization;
using namespace std::chrono_literals;

TEST(Localization, MarksWhatIsMissingAndTellsOfARealChangeOnly) {
  Translations table;
  // The Russian text is present but empty, which counts as missing: the lookup gives the key
  // between # signs.
  table.Add("Tasks/KillEnemy", {{"English", "{0} of {1}"}, {"Russian", ""}});
  TableLocalization localization(table);
  int changes = 0;
  localization.OnLanguageChange.AddListener([&] { ++changes; });

  EXPECT_EQ(LocalizationTaskController(localization).GetTask(Common::Task::ETaskType::KillEnemy, 3, 10), "3 of 10");
  EXPECT_EQ(LocalizationItemController(localization)
                .GetItemName(Common::Slot::EEquipSlot::Head, Common::Item::EItemRarity::Legendary),
            "#Items/Head_Legendary#");
  // English is already set, the second Russian repeats the first and Elvish is not in the table,
  // so one change is reported.
  for (const char* language : {"English", "Russian", "Russian", "Elvish"}) localization.SetLanguage(language);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.Get("Tasks/KillEnemy"), "#Tasks/KillEnemy#");
}

TEST(Localization, WordsTheTimeLeft) {
  Translations table;
  // Each unit is translated as its own name, which makes the expected texts show which keys were
  // used.
  for (const char* unit : {"H", "M", "S", "END_TIME"}) table.Add(Format("UI/TIMER_{0}", unit), {{"English", unit}});
  table.Add("UI/TIMER_LESS_36H", {{"English", "few {0}"}});
  table.Add("UI/TIMER_MORE_5D", {{"English", "many {0}"}});
  const TableLocalization localization(table);
  const LocalizationTimerController timer(localization);

  // Less than a second counts as over. Up to and including 36 h the time is spelled out, with
  // larger units left off when they are zero. Beyond that, days are rounded: 108 h is 4.5 days and
  // gives 4, while 110 h gives 5 and takes the other wording, though it is short of five full
  // days.
  const OrderedMap<TimeSpan, std::string> cases{
      {-2h, "END_TIME"},       {400ms, "END_TIME"}, {1s, "01 S"},    {5min, "05 M 00 S"}, {1h + 3s, "01 H 00 M 03 S"},
      {36h, "36 H 00 M 00 S"}, {36h + 1s, "few 2"}, {108h, "few 4"}, {110h, "many 5"}};
  for (const auto& [span, text] : cases) EXPECT_EQ(timer.GetTimer(span, true), text) << TimeSpanText(span);
  // Without the flag an expired time is shown as zero seconds instead of the end text.
  EXPECT_EQ(timer.GetTimer(400ms, false), "00 S");
}

TEST(Localization, FillsASkillsDescriptionWithThePlayersNumbers) {
  TestGame game;
  game.Configure(Common::Config::EConfigType::SkillsParamsConfig,
                 R"({"ArcherArrow":{"Value":20,"Duration":1.5,"Count":3,"PercentageValue":75}})");
  game.Start();
  Translations table;
  // [V] appears twice to show that each occurrence is filled, and the unknown [X] must stay as it
  // is.
  table.Add("Skills/DESC_ArcherArrow", {{"English", "[V] and [V], [P]% for [D] s, [C] times [X]"}});
  const TableLocalization localization(table);
  const LocalizationSkillsController skills(localization, game.Get<Common::Skill::ISkillModelController>());
  EXPECT_EQ(skills.GetSkillDesc(Common::Skill::ESkillType::ArcherArrow), "20 and 20, 75% for 1.5 s, 3 times [X]");
}

}
