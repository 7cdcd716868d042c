/*
 * Checks the periodic tasks: when a period ends, how progress is counted, and how damaged saves
 * are repaired. The task storage holds progress and targets, while the rewards storage holds the
 * reward, whether it was collected and the end of the period. The two are saved as separate
 * records, so either can be damaged while the other survives. A new period resets both, at a
 * scene's start after the end or when the selector is called.
 */
#include "progression/task/task.h"

#include "progression/player_model_fixture.h"

namespace {

using namespace Common::Task;
using namespace std::chrono_literals;
using enum ETaskType;

struct Tasks : PlayerModelFixture {
  Tasks() {
    // At the starting stage only KillEnemy and DoDamage are available. The other two join at stage
    // 5.
    Configure(EConfigType::TasksDataConfig, R"({"KillEnemy": {"IsAvailable": 1, "CompleteTarget": 10},
        "DoDamage": {"IsAvailable": 1, "CompleteTarget": 50}, "KillBoss": {"IsAvailable": 5, "CompleteTarget": 1},
        "UseSkill": {"IsAvailable": 5, "CompleteTarget": 1}})");
    Configure(EConfigType::CharactersParamsConfig, R"({"Archer": {"MaxHp": 100, "Damage": 12.9}})");
    SetPeriod(8);
  }

  // Tests that change the length call this before Start.
  void SetPeriod(int hours) {
    Configure(EConfigType::TaskRewardConfig,
              R"({"TasksRewards": [{"Soft": 300}], "ResetTasks": )" + std::to_string(hours) + "}");
  }

  ITaskStorage& Progress() { return Get<ITaskStorage>(); }
  ITaskRewardsStorage& Reward() { return Get<ITaskRewardsStorage>(); }
};

TEST_F(Tasks, PeriodsEndAtMultiplesOfTheirLengthOrAtMidnight) {
  const struct {
    // A moment exactly on a boundary belongs to the next period. With 5 hours the boundary after
    // 20:00 would be 25:00, so midnight cuts it short, and 0 hours means a whole day.
    int Hours;
    const char *Now, *End;
  } cases[] = {{8, "2030-01-15T15:59:59", "2030-01-15T16:00:00"},
               {8, "2030-01-15T16:00:00", "2030-01-16T00:00:00"},
               {5, "2030-12-31T20:30:00", "2031-01-01T00:00:00"},
               {0, "2030-01-15T03:00:00", "2030-01-16T00:00:00"}};
  for (const auto& each : cases) {
    SetPeriod(each.Hours);
    Start();
    Clock.Set(*ParseDateTime(each.Now));
    EXPECT_EQ(DateTimeText(Get<ITaskEndTimeController>().CalculateEndTime()), each.End);
  }
}

TEST_F(Tasks, ProgressStopsAtTheTargetAndCompletesOnce) {
  Start();
  // The target scales with the hero's damage in whole numbers: 50 * 12 = 600, as 12.9 loses its
  // fraction.
  EXPECT_EQ(Progress().TargetTask().At(DoDamage), 600);
  std::vector<int> reports;
  Subscriptions listening;
  listening += Progress().OnTaskUpdate.Subscribe([&](ETaskType, int progress) { reports.push_back(progress); });
  // -1 marks a completion, since progress itself is never negative here.
  listening += Progress().OnTaskComplete.Subscribe([&](ETaskType) { reports.push_back(-1); });

  // A step of 0 reports nothing. The third 4 would make 12, so it stops at 10 and completes the
  // task, and the last one changes nothing.
  for (const int kills : {4, 0, 4, 4, 4}) Progress().UpdateTask(KillEnemy, kills);
  // KillBoss is not among the current tasks, so it must neither report nor count as completed.
  Progress().UpdateTask(KillBoss, 1);

  EXPECT_EQ(reports, (std::vector{4, 8, -1, 10}));
  EXPECT_EQ(Progress().TasksCompleted(), 1);
  EXPECT_FALSE(Progress().IsAllComplete());
  Progress().UpdateTask(DoDamage, 1);
  // Added to the 1 already there, this would overflow an int. The progress must still end at the
  // target.
  Progress().UpdateTask(DoDamage, std::numeric_limits<int>::max());
  EXPECT_TRUE(Progress().IsAllComplete());
}

TEST_F(Tasks, APeriodSurvivesARestartAndIsReplacedByTheFirstSceneAfterItsEnd) {
  Start();
  Progress().UpdateTask(KillEnemy, 3);
  Reward().GiveRewards();
  EXPECT_EQ(Stored("TaskRewardsStorage"),
            R"({"RewardsCollected":true,"TaskRewards":{"Soft":300},"TargetTime":"2030-01-15T16:00:00"})");

  Start();
  EXPECT_EQ(Progress().Tasks().At(KillEnemy), 3);

  SetAmount(ECurrencyType::Stage, 5);
  // The clock now stands exactly at 16:00, the end of the saved period.
  Clock.Move(4h);
  // Clearing the log makes the last check count only what the new period writes.
  Logged.clear();
  UntilScene("MetaScene");
  EXPECT_EQ(Progress().Tasks().size(), 3u) << "of the four that are available now";
  // KillEnemy may not be drawn this time, so a missing task counts as 0 too.
  EXPECT_EQ(Progress().Tasks().ValueOr(KillEnemy), 0);
  EXPECT_FALSE(Reward().IsRewardClaimed());
  EXPECT_GT(CountLogged("Meta_task_create"), 0);
}

TEST_F(Tasks, ANewPeriodOnRequestAnnouncesItsRewardAndThenItsTasks) {
  // With a single task configured the draw has one outcome, so the texts below can be exact.
  Configure(EConfigType::TasksDataConfig, R"({"KillEnemy": {"IsAvailable": 1, "CompleteTarget": 10}})");
  Start();
  Progress().UpdateTask(KillEnemy, 3);
  Reward().GiveRewards();
  std::string heard;
  Subscriptions listening;
  listening += Reward().OnRewardsUpdate.Subscribe([&](const auto&) { heard += "reward "; });
  listening += Progress().OnTasksReset.Subscribe([&] { heard += "reset "; });
  listening += Progress().OnTasksAdd.Subscribe([&](const auto& kinds) { heard += EnumName(kinds.at(0)); });

  Clock.Move(5h);
  Get<ITaskSelector>().SelectTask();
  EXPECT_EQ(heard, "reward reset KillEnemy");
  EXPECT_EQ(Stored("TaskStorage"), R"({"CurrentTasks":{"KillEnemy":0},"TargetTasks":{"KillEnemy":10}})");
  // The clock reads 17:00, so the next multiple of 8 hours is midnight.
  EXPECT_EQ(DateTimeText(Reward().TargetTime()), "2030-01-16T00:00:00");
  EXPECT_FALSE(Reward().IsRewardClaimed());
}

TEST_F(Tasks, ADamagedTaskRecordIsMendedWithoutOfferingTheRewardAgain) {
  for (const char* tasks :
       {"[oops", R"({"CurrentTasks": {"KillEnemy": 3}})", R"({"TargetTasks": {"KillEnemy": 10}})"}) {
    // The previous round's game has to end before its records are replaced.
    Quit();
    SetStored("TaskRewardsStorage", R"({"RewardsCollected": true, "TargetTime": "2030-01-15T16:00:00"})");
    SetStored("TaskStorage", tasks);
    Start();
    EXPECT_EQ(Progress().TargetTask().ValueOr(KillEnemy), 10) << tasks;
    EXPECT_FALSE(Progress().IsAllComplete()) << tasks;
    // The reward record is intact, so its collected mark must outlive the new tasks.
    EXPECT_TRUE(Reward().IsRewardClaimed()) << tasks;
  }
}

TEST_F(Tasks, ADamagedRewardRecordCostsNoProgressAndOffersNoRewardTwice) {
  for (const int kills : {3, 10}) {
    Quit();
    SetStored("TaskRewardsStorage", "[oops");
    SetStored("TaskStorage",
              R"({"TargetTasks": {"KillEnemy": 10}, "CurrentTasks": {"KillEnemy": )" + std::to_string(kills) + "}}");
    Start();
    EXPECT_EQ(Progress().Tasks().ValueOr(KillEnemy), kills);
    // With the reward record unreadable, completed tasks count as already rewarded. At 3 of 10 the
    // reward is still to be earned.
    EXPECT_EQ(Reward().IsRewardClaimed(), kills == 10);
  }
}

}
