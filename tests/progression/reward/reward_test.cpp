/*
 * Follows rewards from the moment they are given to the moment they are claimed. GiveReward fills
 * a grid with cells and keeps the list pending for that grid, and ClaimReward pays it out and
 * reports a table of kinds and counts. Currencies reach the player at the claim, whereas skill
 * cards and loot boxes are handed over when the list is given. The fixture's helpers wrap these
 * two steps, so a test can compare the cells, the claimed table and the storages.
 */
#include "progression/reward/reward.h"

#include <set>

#include "content/kit/kit.h"
#include "frame/data_providers/skill_data.h"
#include "platform/core/lists.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "progression/player_model_fixture.h"
#include "progression/reward/loot_box_rewards.h"
#include "progression/skill/skill.h"

namespace {

using namespace Common::Reward;
using Common::Skill::ESkillType;
using Kind = ERewardType;
using Names = std::vector<std::string>;

struct Rewards : PlayerModelFixture {
  Rewards() {
    Configure(EConfigType::CurrencyValuesConfig, R"({"DefaultValues": {"Stage": 1, "Level": 1}})");
    // Epic is the only rarity with a chance, so a random item or fragment is certain to be Epic.
    // The tests below count on it.
    Configure(EConfigType::DropRaritiesConfig, R"({"Common": 0, "Epic": 1})");
    // Only boxes 1 and 2 exist, which makes 99 an unknown id later on.
    Configure(EConfigType::LootBoxRewardConfig, R"({"1": {"Soft": 100, "ItemRare": 1}, "2": {"Hard": 5}})");
    Configure(EConfigType::SkillsRarityRangeConfig,
              R"({"Common": {"Min": 1, "Max": 2}, "Rare": {"Min": 1, "Max": 2}, "Epic": {"Min": 1, "Max": 2}})");
  }

  IRewardController& Service() { return Get<IRewardController>(); }
  LootBoxRewardsQueue& Boxes() { return Get<LootBoxRewardsQueue>(); }

  SceneObject& NewGrid() {
    SceneObject& root = Game().Scene().CreateObject("");
    Content::Kit::WindowRoot(root, "Rewards", 1000);
    return Content::Kit::Grid(root, "Grid", {160, 180});
  }

  // Each call opens a new window, so lists given through it do not share a grid.
  SceneObject& Given(const std::vector<RewardData>& rewards) {
    SceneObject& grid = NewGrid();
    Service().GiveReward(MakeRewards(rewards), grid);
    return grid;
  }

  // The subscription lasts only for this call, and the table stays empty if the claim reports
  // nothing.
  RewardTable Claim(SceneObject& grid) {
    RewardTable claimed;
    const Subscription listening =
        Service().OnClaimReward.Subscribe([&](const RewardTable& table) { claimed = table; });
    Service().ClaimReward(grid);
    return claimed;
  }

  Names CellsOf(SceneObject& grid) {
    // A frame has to pass first, so that the names are those of the children the grid holds after
    // it.
    Step();
    Names names;
    for (const SceneObject* cell : grid.Children()) names.push_back(cell->Name());
    return names;
  }
};

TEST_F(Rewards, EachAmountGoesToItsCurrencyAtTheClaimAndOnlyOnce) {
  Start();
  const OrderedMap<Kind, ECurrencyType> currencies{{Kind::Soft, ECurrencyType::Soft},
                                                   {Kind::Hard, ECurrencyType::Hard},
                                                   {Kind::Exp, ECurrencyType::Exp},
                                                   {Kind::Energy, ECurrencyType::Energy},
                                                   {Kind::Ticket, ECurrencyType::Ticket},
                                                   {Kind::FragmentCommon, ECurrencyType::CommonFragment},
                                                   {Kind::FragmentRare, ECurrencyType::RareFragment},
                                                   {Kind::FragmentEpic, ECurrencyType::EpicFragment},
                                                   {Kind::FragmentLegendary, ECurrencyType::LegendaryFragment}};
  for (const auto& [kind, currency] : currencies) {
    SCOPED_TRACE(EnumName(kind));
    // Two entries of one kind merge into one cell and one amount, 3 + 5 = 8.
    SceneObject& grid = Given({{kind, 3}, {kind, 5}});
    EXPECT_EQ(CellsOf(grid), Names{EnumName(kind)});
    EXPECT_EQ(TextOf("Grid/" + EnumName(kind)), "8");
    EXPECT_EQ(Amount(currency), 0);

    EXPECT_EQ(Claim(grid), (RewardTable{{kind, 8}}));
    // The second claim finds nothing pending, and the amount checked next must still be 8 and not
    // 16.
    EXPECT_EQ(Claim(grid), RewardTable());
    EXPECT_EQ(Amount(currency), 8);
  }
}

TEST_F(Rewards, ExperienceFillsLevelsAndRandomFragmentsJoinThoseOfTheirRarity) {
  Start();
  // The first level costs 26 and the second 52, so this experience lifts level 1 to 3 and leaves
  // 7. The 4 random fragments turn Epic and join the 2 given, which makes 6.
  SceneObject& grid = Given({{Kind::Fragment, 4}, {Kind::FragmentEpic, 2}, {Kind::Exp, 26 + 52 + 7}});
  EXPECT_EQ(CellsOf(grid), (Names{"Exp", "FragmentEpic"}));

  Claim(grid);
  EXPECT_EQ(Amount(ECurrencyType::EpicFragment), 6);
  EXPECT_EQ(std::pair(Amount(ECurrencyType::Level), Amount(ECurrencyType::Exp)), std::pair(3, 7));
}

TEST_F(Rewards, TheItemsShownAreTheItemsGranted) {
  Start();
  SceneObject& grid = Given(
      {{Kind::ItemCommon, 1}, {Kind::ItemRare, 2}, {Kind::Item, 1}, {Kind::ItemEpic, 1}, {Kind::ItemLegendary, 1}});
  // The random item came out Epic, hence two such cells. Each item gets a cell of its own, with
  // the rarest first.
  EXPECT_EQ(CellsOf(grid), (Names{"ItemLegendary", "ItemEpic", "ItemEpic", "ItemRare", "ItemRare", "ItemCommon"}));
  // The models are collected before the claim, while the cells are still there. Equal pointers
  // afterwards prove that nothing was generated anew for the bag.
  Common::Item::ItemList shown;
  for (const SceneObject* cell : grid.Children()) shown.push_back(cell->Get<Common::Item::ItemView>()->ItemModel);

  EXPECT_EQ(Claim(grid).At(Kind::ItemRare), 2);
  EXPECT_EQ(Get<Common::Inventory::IInventoryStorage>().InventoryItems(), shown);
}

TEST_F(Rewards, SkillCardsAreGrantedWithTheirCellsForUpToFourDifferentSkills) {
  Start();
  auto& owners = Get<Common::DataProviders::ISkillSelectorDataProvider>();
  auto& rarities = Get<Common::DataProviders::ISkillProgressDataProvider>();
  for (const Kind kind : {Kind::Skill, Kind::CharacterSkill, Kind::SkillCommon, Kind::SkillRare, Kind::SkillEpic}) {
    SCOPED_TRACE(EnumName(kind));
    // A multiset keeps repeats, so a skill granted twice would show up in the count below.
    std::multiset<ESkillType> granted;
    // Cards are granted inside GiveReward, so the listener has to be in place before Given runs.
    const Subscription listening = Get<Common::Skill::ISkillsProgressStorage>().OnSkillUpdate.Subscribe(
        [&](ESkillType skill) { granted.insert(skill); });

    SceneObject& grid = Given({{kind, 9}});
    EXPECT_EQ(granted.size(), 4u);
    // The count is 0 because the cards have already been handed over and the claim must not grant
    // them again.
    EXPECT_EQ(Claim(grid), (RewardTable{{kind, 0}}));
    for (const ESkillType skill : granted) {
      EXPECT_EQ(granted.count(skill), 1u);
      EXPECT_TRUE(Contains(CellsOf(grid), EnumName(skill)));
      // The checks grow stricter by kind: Skill may bring cards of any hero, CharacterSkill only
      // the Archer's, and the other three must match their rarity as well.
      if (kind == Kind::Skill) continue;

      EXPECT_EQ(owners.GetCharacterBySkill(skill), Common::Character::ECharacterType::Archer);
      if (kind == Kind::CharacterSkill) continue;

      EXPECT_EQ("Skill" + EnumName(rarities.GetSkillRarity(skill)), EnumName(kind));
    }
  }
}

TEST_F(Rewards, ASkillRewardTakesWhatAShortPoolHas) {
  Configure(EConfigType::SkillsUpgradeConfig, R"({"SkillRarities": {"Rare": ["MageLight", "ArcherArmor"]}})");
  Start();
  // Of the two Rare skills only ArcherArmor belongs to the Archer, so 3 asked for become 1. No
  // skill is configured as Epic, so that entry gets no cell at all.
  EXPECT_EQ(CellsOf(Given({{Kind::Soft, 5}, {Kind::SkillRare, 3}, {Kind::SkillEpic, 1}})),
            (Names{"ArcherArmor", "Soft"}));
}

TEST_F(Rewards, AnUnclaimedListKeepsItsCellsAndCanStillBeDoubled) {
  Start();
  SceneObject& grid = Given({{Kind::Soft, 20}});
  // The grid still has an unclaimed list, so this second one is ignored. The same call works after
  // the claim below.
  Service().GiveReward({MakeReward(Kind::Hard, 1)}, grid);
  EXPECT_EQ(CellsOf(grid), Names{"Soft"});

  // The number replaces the old count and is not added to it: 20 becomes 40, not 60.
  Service().UpdateReward(Kind::Soft, 40, grid);
  EXPECT_EQ(TextOf("Grid/Soft"), "40");
  EXPECT_EQ(Claim(grid), (RewardTable{{Kind::Soft, 40}}));

  Service().GiveReward({MakeReward(Kind::Hard, 1)}, grid);
  EXPECT_EQ(CellsOf(grid), Names{"Hard"});
}

TEST_F(Rewards, ANewContainerInheritsNothingFromADestroyedOne) {
  Start();
  for (int i = 0; i < 5; ++i) {
    // The window goes away with its list unclaimed. If any of it were carried over to a new grid,
    // the last claim would hold more than 1 Soft or an item.
    Given({{Kind::Soft, 100}, {Kind::ItemRare, 1}}).Parent()->Destroy();
    Step();
  }
  EXPECT_EQ(Claim(Given({{Kind::Soft, 1}})), (RewardTable{{Kind::Soft, 1}}));
}

TEST_F(Rewards, ATapOnACellAsksForItsInformation) {
  using namespace Common::Info;
  Start();
  // For a loot box the number is the id of the box and not an amount, so this is one box 2, which
  // holds 5 Hard.
  SceneObject& grid = Given({{Kind::ItemEpic, 1}, {Kind::Hard, 5}, {Kind::LootBox, 2}, {Kind::SkillRare, 1}});
  Names asked;
  Subscriptions listening;
  listening += Get<ILootBoxInfoHandler>().OnShowLootBoxData.Subscribe([&](const RewardList& contents, int id) {
    if (id == 2 && contents.at(0)->Count == 5) asked.push_back("LootBox");
  });
  listening +=
      Get<ISkillInfoHandler>().OnShowSkillInfo.Subscribe([&](ESkillType skill) { asked.push_back(EnumName(skill)); });
  listening += Get<IPopupHandler>().OnShowPopup.Subscribe([&](Kind kind) { asked.push_back(EnumName(kind)); });
  // Each listener notes the name that the tapped cell carries, so the notes can be compared with
  // the cells directly.
  listening += Get<IItemInfoHandler>().OnShowItem.Subscribe(
      [&](const Common::Item::ItemPtr& item, auto) { asked.push_back("Item" + EnumName(item->ItemData->Rarity)); });

  for (SceneObject* cell : grid.Children()) EXPECT_TRUE(TryTap(*cell));

  EXPECT_EQ(asked, CellsOf(grid));
}

TEST_F(Rewards, BoxesWaitInOrderThroughARestartUntilSomeoneOpensThem) {
  Start();
  Given({{Kind::LootBox, 1}, {Kind::LootBox, 99}, {Kind::LootBox, 2}});
  // Nobody listens yet, so the box must stay in the queue and not be lost.
  Boxes().Execute();
  Start();

  std::vector<LootBoxQueueData> opened;
  const Subscription opening = Boxes().GiveLootBox.Subscribe([&](const auto& box) { opened.push_back(box); });
  Boxes().Execute();
  // Box 1 has been opened and the unknown box 99 is gone, which leaves only box 2.
  EXPECT_EQ(Stored("LootBoxQueueStorage"), "[2]");
  Boxes().Execute();
  // The queue is empty by now, and a further call must open nothing.
  Boxes().Execute();

  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].LootBox, 1);
  EXPECT_EQ(opened[0].Rewards.at(1)->RewardType, Kind::ItemRare);
  EXPECT_FALSE(Boxes().HasChanges());
}

}
