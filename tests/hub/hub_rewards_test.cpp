/*
 * Follows rewards from the moment they are given to the windows that show them: reward lists, loot
 * boxes, level-ups, the level track and, at the end of the queue, the request for a store review.
 * These windows come one at a time, so most tests claim them in order and compare the cells and
 * amounts in between. Expected numbers come from the tables in HubFixture. The last test runs the
 * review controller on its own, with a queue and a service that it controls.
 */
#include "hub/hub_fixture.h"
#include "hub/review/store_review_controller.h"

namespace HubTests {

struct HubRewards : HubFixture {
  void ReachLevel(int level) { Currencies().SetCurrency(ECurrencyType::Level, level); }
  std::string CellsOf(std::string_view window) { return TextOf(Format("{0}/Rewards", window)); }
};

TEST_F(HubRewards, EveryBoxThatWaitsAtStartUpOpensAfterTheLevelUp) {
  Store().SetString("LootBoxQueueStorage", "[1, 2, 1]");
  OpenHub({{ECurrencyType::Level, 2}});
  EXPECT_FALSE(IsShown("Reward"));
  Tap("LevelNotify/ClaimRewards");
  // The stored queue is boxes 1, 2 and 1. Box 1 shows 100 gold and 2 tickets, box 2 shows 7 gems.
  for (const char* cells : {"100 2", "7", "100 2"}) {
    EXPECT_EQ(CellsOf("Reward"), cells);
    EXPECT_FALSE(TryTap("Navigation/Shop"));
    Tap("Reward/ClaimButton");
  }
  EXPECT_FALSE(IsShown("Reward"));
  EXPECT_EQ(Amount(ECurrencyType::Soft), 200);
  EXPECT_EQ(Amount(ECurrencyType::Hard), 15 + 7);
}

TEST_F(HubRewards, AListIsGrantedAtOnceAndWhatItBringsWaitsForItsClose) {
  OpenHub();
  // The gold is paid at once. The 26 experience lifts the player to level 2, but that window and
  // the contents of box 2 wait until this list is closed.
  Give({{ERewardType::LootBox, 2}, {ERewardType::Soft, 40}, {ERewardType::Exp, 26}});
  EXPECT_EQ(Amount(ECurrencyType::Soft), 40);
  EXPECT_FALSE(IsShown("LevelNotify"));
  Tap("Reward/Soft");
  EXPECT_EQ(TextOf("Reward/PopupView"), "Gold");

  Tap("Reward/ClaimButton");
  EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
  Tap("LevelNotify/ClaimRewards");
  EXPECT_EQ(CellsOf("Reward"), "7");
  EXPECT_EQ(Amount(ECurrencyType::Soft), 40);
}

TEST_F(HubRewards, ALevelThatIsClaimedOrHasNoRewardShowsNoCells) {
  OpenHub();
  // Level 2 comes twice: first with its 15 gems, then empty because they are claimed. Level 6 has
  // no entry in the table.
  for (const auto& [level, cells] : {std::pair{2, "15"}, {2, ""}, {5, "500"}, {6, ""}}) {
    ReachLevel(level);
    Step();
    EXPECT_EQ(CellsOf("LevelNotify"), cells) << level;
    Tap("LevelNotify/ClaimRewards");
  }
  EXPECT_EQ(Amount(ECurrencyType::Hard), 15);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 500);
}

TEST_F(HubRewards, ALevelGainedByALevelsRewardKeepsItsOwn) {
  // The reward of level 4 is 110 experience, which leads straight to level 5. Claiming the one
  // must not mark the other as claimed.
  OpenHub({{ECurrencyType::Level, 4}});
  Tap("LevelNotify/ClaimRewards");
  EXPECT_EQ(LastEvent("Meta_level_up"), "level : 5\nstage : 1\n");
  Tap("LevelNotify/ClaimRewards");
  EXPECT_EQ(Amount(ECurrencyType::Soft), 500);
}

TEST_F(HubRewards, TheTrackPreviewsABoxUntilAClaimMarksEveryLevelBelowIt) {
  OpenHub();
  TapAll({"MainMenu/LevelReward", "LevelReward/3"});
  EXPECT_EQ(TextOf("LootBoxInfo/Title"), "WOODEN CHEST");
  Wait(1);
  EXPECT_EQ(CellsOf("LootBoxInfo"), "100 2");
  Tap("LootBoxInfo/Ticket");
  EXPECT_NE(TextOf("LootBoxInfo/PopupView"), "");
  Tap("LootBoxInfo/CloseButton");
  EXPECT_EQ(Amount(ECurrencyType::Soft), 0);
  EXPECT_TRUE(IsShown("LevelReward/2/Focus"));

  // Here level 4 gives gold in place of experience, so that claiming it does not raise the level
  // to 5. The new table takes effect with the next start.
  Options.ConfigOverrides[EConfigType::LevelRewardConfig] = R"({
    "2": {"RewardType": "Hard", "Count": 15}, "3": {"RewardType": "LootBox", "Count": 1},
    "4": {"RewardType": "Soft", "Count": 1}, "5": {"RewardType": "Soft", "Count": 2}})";
  OpenHub({{ECurrencyType::Level, 4}});
  TapAll({"LevelNotify/ClaimRewards", "MainMenu/LevelReward", "LevelReward/3"});
  EXPECT_FALSE(IsShown("LootBoxInfo"));
  EXPECT_EQ(TextOf("LevelReward/Title"), "LEVEL REWARDS 3 / 4");
  // The claim at level 4 marks levels 2, 3 and 4, which makes three checks and the 3 in the title.
  // Level 5 is next and has the one focus.
  EXPECT_EQ(FindAll("LevelReward/Check").size(), 3u);
  EXPECT_EQ(FindAll("LevelReward/Focus"), FindAll("LevelReward/5/Focus"));
  EXPECT_TRUE(IsShown("LevelReward/5/Focus"));
}

TEST_F(HubRewards, AReviewIsAskedForOnceFromLevelFiveWhenNoPopupIsLeft) {
  OpenHub({{ECurrencyType::Level, 2}});
  Tap("LevelNotify/ClaimRewards");
  ReachLevel(5);
  Give({{ERewardType::LootBox, 2}});
  TapAll({"Reward/ClaimButton", "LevelNotify/ClaimRewards"});
  // Level 5 is reached, but the opened box is still waiting, and a review may not interrupt the
  // queue.
  EXPECT_EQ(CountLogged("Store review"), 0);
  Tap("Reward/ClaimButton");
  EXPECT_EQ(Store().GetInt("Review"), 1);
  OpenHub();
  EXPECT_EQ(CountLogged("Store review: requested"), 1);
}

/// Answers only when the test does.
struct SlowReviewService final : IReviewService {
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) override { Requests.push_back(onDone); }
  void LaunchReviewFlow(ReviewInfo, std::function<void(bool)> onDone) override { Launches.push_back(onDone); }

  std::vector<std::function<void(std::optional<ReviewInfo>)>> Requests;
  std::vector<std::function<void(bool)>> Launches;
};

TEST_F(HubRewards, AReviewThatFailsIsAskedForAgainButNeverTwiceAtOnce) {
  OpenHub({{ECurrencyType::Level, 5}});
  // A queue of the test's own lets it raise the closing of a window by hand.
  struct : Meta::UiQueue::IUiQueue {
  } queue;
  SlowReviewService service;
  const Meta::Review::StoreReviewController review(Currencies(),
                                                   Get<Common::RoutineManager::RoutineManagerController>(), queue,
                                                   Get<Common::DataProviders::IReviewDataProvider>(), service, Store());

  // The second closing comes while the first request is unanswered and must not start another.
  queue.OnCloseWindow.Raise(false);
  queue.OnCloseWindow.Raise(false);
  ASSERT_EQ(service.Requests.size(), 1u);
  service.Requests.back()(std::nullopt);
  Step();

  // In the first round the launch fails, nothing is stored and the next closing may ask again. In
  // the second it succeeds, and the Review key is written.
  for (const bool launches : {false, true}) {
    queue.OnCloseWindow.Raise(false);
    service.Requests.back()(ReviewInfo{});
    Step();
    ASSERT_FALSE(service.Launches.empty());
    service.Launches.back()(launches);
    Step();
    EXPECT_EQ(Store().HasKey("Review"), launches);
  }
}

}
