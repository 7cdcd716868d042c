/*
 * Follows daily tasks from progress through the claim to the next period, and checks that crafting
 * and wrecking feed them. The fixture replaces the task configuration and fixes the clock before a
 * hub opens; the tests then report progress straight to the task storage or earn it through the
 * windows. Opening a second hub within a test shows that progress outlives the first one.
 */
#include "hub/hub_fixture.h"
#include "progression/task/task.h"

namespace HubTests {
namespace {

using Common::Task::ETaskType;

// Sets the configuration in the constructor, so a test can still replace a part of it before its
// first `OpenHub`.
struct DailyTasks : HubFixture {
  DailyTasks() {
    Configure(EConfigType::TaskRewardConfig,
              R"({"ResetTasks": 8, "TasksCount": 2, "TasksRewards": [{"Soft": 300, "LootBox": 2}]})");
    Configure(EConfigType::TasksDataConfig, R"({
      "KillEnemy": {"TaskType": "KillEnemy", "IsAvailable": 1, "CompleteTarget": 40},
      "UseSkill": {"TaskType": "UseSkill", "IsAvailable": 1, "CompleteTarget": 5}})");
    // With periods of 8 hours, noon lies in the one from 08:00 to 16:00. That leaves 4 hours,
    // which the label shows as "03 h 59 m" once a moment has passed.
    Clock.Set(*ParseDateTime("2030-01-15T12:00:00"));
  }

  // `amount` is added to what is already done: 39 and then 1 complete a target of 40.
  void Progress(ETaskType task, int amount) { Get<Common::Task::ITaskStorage>().UpdateTask(task, amount); }
};

TEST_F(DailyTasks, AreClaimedOnceWhenAllAreDoneAndComeBackWithTheNextPeriod) {
  OpenHub();
  Tap("MainMenu/Task");
  EXPECT_FALSE(IsShown("Task/CompleteButton"));
  // Going past the target of 5 still counts as one finished task, hence "1/2" while the other
  // stands at 39 of 40.
  Progress(ETaskType::UseSkill, 9);
  Progress(ETaskType::KillEnemy, 39);
  EXPECT_EQ(TextOf("Task/KillEnemy/TextProgress"), "39/40");
  EXPECT_EQ(TextOf("MainMenu/Task/Label"), "1/2");
  EXPECT_FALSE(TryTap("Task/ClaimButton"));
  Progress(ETaskType::KillEnemy, 1);

  OpenHub();
  EXPECT_EQ(TextOf("MainMenu/Task/Label"), "Reward");
  Tap("MainMenu/Task");
  // A second claim would make it 600 Soft instead of 300.
  DoubleTap("Task/ClaimButton");
  while (IsShown("Reward")) Tap("Reward/ClaimButton");
  EXPECT_EQ(Amount(ECurrencyType::Soft), 300);
  EXPECT_EQ(Amount(ECurrencyType::Hard), 7);
  EXPECT_FALSE(IsShown("Task/ClaimButton"));
  EXPECT_TRUE(TextOf("MainMenu/Task/Label").starts_with("03 h 59 m"));

  // 14400 seconds are the 4 hours left, so the clock reaches 16:00 and a full period of 8 hours
  // begins. The short wait gives the open window time to notice.
  Run("clock +14400\nwait 0.1");
  EXPECT_EQ(TextOf("MainMenu/Task/Label"), "0/2");
  EXPECT_EQ(FindAll("Task/TextProgress").size(), 2u);
  EXPECT_EQ(TextOf("Task/Tiles"), "300 1");
  EXPECT_TRUE(TextOf("Task/TimerText").starts_with("New tasks in 07 h 59 m"));
  EXPECT_TRUE(IsShown("Task/ClaimButton"));
  EXPECT_FALSE(TryTap("Task/ClaimButton"));
}

TEST_F(DailyTasks, CraftingAndWreckingAreCountedAndReported) {
  // Has to be set before the hub opens. It brings the Debug window, used here to get an item, and
  // the tasks' CompleteButton, which the test above finds hidden.
  Options.DeveloperTools = true;
  Configure(EConfigType::TasksDataConfig, R"({
    "CraftItem": {"TaskType": "CraftItem", "IsAvailable": 1, "CompleteTarget": 1},
    "DestroyItem": {"TaskType": "DestroyItem", "IsAvailable": 1, "CompleteTarget": 3}})");
  Configure(EConfigType::CraftItemPriceConfig, R"({"CommonFragment": 10, "RareFragment": 100})");
  OpenHub({{ECurrencyType::Soft, 1000}, {ECurrencyType::CommonFragment, 3}, {ECurrencyType::RareFragment, 2}});

  TapAll({"MainMenu/Debug", "Debug/Items/Epic", "Debug/CloseButton", "Navigation/Craft", "Craft/Grid/0",
          "ItemInfo/SellButton"});
  EXPECT_TRUE(LastEvent("Meta_craft_wreck_item").starts_with("item_lvl : 1\nitem_rarity : Epic\nitem_type : "));

  // Tapped in mixed order, yet reported sorted as (7,7,7,8,8). The cost is 3 * 10 for the common
  // fragments plus 2 * 100 for the rare ones, 230 in total.
  for (const char* rarity : {"Rare", "Common", "Rare", "Common", "Common"}) {
    Tap(Format("Craft/Stock/{0}Fragment", rarity));
  }
  Tap("Craft/ItemView");
  const std::string craft = LastEvent("Meta_craft_craft_item");
  EXPECT_TRUE(craft.starts_with("item_fragments : (7,7,7,8,8)\n") && craft.ends_with("cost : 230\nstage : 1\n"))
      << craft;

  OpenHub();
  Tap("MainMenu/Task");
  EXPECT_EQ(TextOf("Task/CraftItem/TextProgress"), "1/1");
  EXPECT_EQ(TextOf("Task/DestroyItem/TextProgress"), "1/3");
  // DestroyItem stands at 1 of 3, so the developer button finishes it. Both tasks are then done
  // and the reward can be claimed.
  TapAll({"Task/DestroyItem/CompleteButton", "Task/ClaimButton"});
  EXPECT_TRUE(IsShown("Reward"));
}

}
}
