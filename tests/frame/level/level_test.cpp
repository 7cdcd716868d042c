/*
 * Checks the experience curve by itself, then the level rewards and level announcements inside a
 * running game. A changed level makes the update handler report a change, and a claim marks
 * rewards in a saved track, which decides after a restart whether a change is still due.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frame/exp_calculator/exp_calculator_controller.h"
#include "frame/level/level_update_handler.h"
#include "support/test_game.h"

namespace {

using namespace Common::ExpCalculator;
using namespace Common::Level;

// The curve is about 26 per level cut to a whole number, and the rounding is part of the rule:
// level 6 needs 156, which is 6 * 26, but level 7 needs 181 and not 182. Exact arithmetic would
// shift these steps.
TEST(ExpCurve, KeepsItsSinglePrecisionSteps) {
  const OrderedMap<int, int> curve{{1, 26}, {6, 156}, {7, 181}, {8, 208}, {14, 363}, {17, 441}, {19, 493}, {28, 727}};
  for (const auto& [level, exp] : curve) EXPECT_EQ(ExpCalculatorController().MaxLevelExp(level), exp) << level;
}

TEST(ExpCurve, CarriesTheRestAcrossLevels) {
  const ExpCalculatorController curve;
  EXPECT_EQ(curve.CalculateExp(5, 0, 129), (ExpData{5, 129, 130, false}));
  // 20 + 10 passes the 26 of level 1 and leaves 4 towards the 52 of level 2.
  EXPECT_EQ(curve.CalculateExp(1, 20, 10), (ExpData{2, 4, 52, true}));
  // 78 is exactly 26 + 52, so level 3 starts at 0.
  EXPECT_EQ(curve.CalculateExp(1, 0, 78), (ExpData{3, 0, 78, true}));
  constexpr int Most = std::numeric_limits<int>::max();
  // The highest level must neither overflow nor loop on.
  EXPECT_EQ(curve.CalculateExp(Most, Most, Most).Level, Most);
}

struct LevelRewards : testing::Test, TestGame {
  LevelRewards() {
    Configure(Common::Config::EConfigType::LevelRewardConfig, R"({"2":{},"3":{},"5":{}})");
    Start();
  }

  ILevelRewardStorage& Track() { return Get<ILevelRewardStorage>(); }
  LevelUpdateHandler& Handler() { return Get<LevelUpdateHandler>(); }
  void SetLevel(int level) { SetAmount(Common::Currency::ECurrencyType::Level, level); }
};

TEST_F(LevelRewards, AClaimCoversTheSkippedLevels) {
  std::vector<std::pair<int, int>> reached;
  const Subscription listening =
      Track().OnReachReward.Subscribe([&](int level, int next) { reached.emplace_back(level, next); });
  EXPECT_EQ(Track().NextLevelReward(), 2);
  // Claiming 4 covers rewards 2 and 3 and is announced once as 3 with 5 next. The later claims
  // find nothing open and stay silent.
  for (const int level : {4, 3, 3, 2}) Track().ClaimLevelReward(level);
  EXPECT_EQ(reached, (std::vector{std::pair(3, 5)}));
  EXPECT_EQ(Stored("LevelRewardStorage"), R"({"2":true,"3":true,"5":false})");

  Options.ConfigOverrides.clear();
  Start();
  EXPECT_EQ(Track().NextLevelReward(), 5);
  Track().ClaimLevelReward(5);
  EXPECT_EQ(Track().NextLevelReward(), NoLevelReward);
}

TEST_F(LevelRewards, ALevelIsAnnouncedOnce) {
  std::vector<int> announced;
  Subscriptions queue;
  queue += Handler().OnLevelUpdate.Subscribe([&](int level) { announced.push_back(level); });
  EXPECT_FALSE(Handler().HasChanges());
  SetLevel(2);
  // Asking uses the change up, so the second question gets no.
  EXPECT_TRUE(Handler().HasChanges());
  EXPECT_FALSE(Handler().HasChanges());

  // This listener executes the change at once, as a free window queue would, so nothing is left to
  // ask for.
  queue += Handler().OnAddChange.Subscribe([](Common::UiQueue::IWindowQueue& producer) { producer.Execute(); });
  SetLevel(3);
  EXPECT_EQ(announced, std::vector{3});
  EXPECT_FALSE(Handler().HasChanges());
}

// The unclaimed reward, not the announcement, decides whether the level is reported again after a
// restart.
TEST_F(LevelRewards, QuittingBeforeTheClaimDoesNotForfeitIt) {
  SetLevel(3);
  Start();
  EXPECT_TRUE(Handler().HasChanges());
  Track().ClaimLevelReward(3);
  Start();
  EXPECT_FALSE(Handler().HasChanges());
}

}
