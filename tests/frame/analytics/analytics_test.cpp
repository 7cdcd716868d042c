/*
 * Plays short sessions of the test game and compares the analytics reports in its log with the
 * expected text. The first test follows a player from the launch into the hub, and the second
 * follows a set of tasks from creation to reward. Expected lines must occur exactly once, so a
 * report sent twice fails like a missing one.
 */
#include <gtest/gtest.h>

#include "frame/game_settings/game_settings.h"
#include "platform/core/lists.h"
#include "platform/device/stand_ins.h"
#include "progression/task/task.h"
#include "support/test_game.h"

namespace {

using namespace Common::GameSettings;
using namespace Common::Task;

TEST(Analytics, ReportsTheWayIntoTheHubOnceEach) {
  TestGame game;
  // Must come before Start, so the game begins with these balances. They all differ, so a report
  // that mixes up two currencies is noticed.
  game.SetStored("CurrencyStorage", R"({"Soft":11,"Hard":22,"Energy":33,"Stage":2})");
  game.Start();
  game.UntilScene("MetaScene");
  game.Get<ISettingsController>().ChangeToggle(ESettingsToggle::Sound, false);
  game.Game().SetInBackground(true);
  game.Game().SetInBackground(false);

  std::vector<std::string> names;
  for (const auto& report : game.Get<LoggedAnalytics>().Reports()) names.push_back(report.Name);
  EXPECT_EQ(names.front(), "Preload_launch");
  // Checks only that one comes before the other, so further reports may lie between them.
  EXPECT_LT(IndexOf(names, "Preload_start_game"), IndexOf(names, "Meta_launch"));
  for (const char* line :
       {"<b>Event:</b> Preload_launch", "<b>Event:</b> Preload_start_game",
        "<b>Event: Meta_launch</b>\nstage : 2\nsoft : 11\nhard : 22\nenergy : 33\n",
        "<b>Event: Settings_sounds</b>\nstage : 2\nvalue : False\n", "session paused", "session resumed"}) {
    EXPECT_EQ(game.CountLogged(line), 1) << line;
  }
}

TEST(Analytics, ReportsATaskPeriodFromItsCreationToItsClaim) {
  using enum ETaskType;
  TestGame game;
  game.Start();
  // The start alone already creates one set of tasks. The set added below produces its own report
  // with known names.
  EXPECT_EQ(game.CountLogged("Meta_task_create"), 1);

  // The order given here differs from that in the expected reports, so the report does not simply
  // repeat it.
  game.Get<ITaskStorage>().AddTasks({.CurrentTasks = {{UseSkill, 0}, {KillEnemy, 0}, {KillBoss, 0}},
                                     .TargetTasks = {{UseSkill, 1}, {KillEnemy, 1}, {KillBoss, 1}}});
  // The target is 1, so this single step completes KillBoss and leaves the other two at 0.
  game.Get<ITaskStorage>().UpdateTask(KillBoss, 1);
  // The award report names all three tasks of the period, although only one is complete.
  game.Get<ITaskRewardsStorage>().GiveRewards();
  for (const char* line : {"Meta_task_create</b>\nstage : 1\ntask_types : (KillEnemy,KillBoss,UseSkill)\n",
                           "Meta_task_complete</b>\nstage : 1\ntask_type : KillBoss\n",
                           "Meta_task_award</b>\nstage : 1\ntask_type : (KillEnemy,KillBoss,UseSkill)\n"}) {
    EXPECT_EQ(game.CountLogged(line), 1) << line;
  }
}

}
