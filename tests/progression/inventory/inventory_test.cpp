/*
 * Checks that the bag keeps its order, the identity of its items and its saved records, and that
 * the hero panel shows worn items, stats and skill cards. A test sets configs or saves where it
 * needs them, starts the game, drives a service and then compares ids, stored JSON or scene texts.
 * Panel tests build a window first, because the info controller fills a view that is handed to it.
 * A second Start within a test reads the state back from the save.
 */
#include "progression/inventory/inventory.h"

#include "content/cells/hero_panel.h"
#include "content/kit/kit.h"
#include "progression/character/character.h"
#include "progression/player_model_fixture.h"

namespace {

using namespace Common::Inventory;
using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;
using Common::Item::EItemRarity;
using Common::Item::ItemPtr;
using Common::Slot::EEquipSlot;

struct Inventory : PlayerModelFixture {
  IInventoryStorage& Bag() { return Get<IInventoryStorage>(); }

  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const ItemPtr& item : Bag().InventoryItems()) ids.push_back(item->ItemData->ID);
    return ids;
  }

  // The braces evaluate from left to right, so the name, slots, skills and stats are built on the
  // root in that order.
  HeroInfoView& Panel() {
    SceneObject& root = Game().Scene().CreateObject("");
    Content::Kit::WindowRoot(root, "Hero");
    return root.Add<HeroInfoView>(HeroInfoParts{Content::Kit::Label(root, "Name"), Content::EquipSlots(root),
                                                Content::HeroSkills(root), Content::HeroStats(root)});
  }

  // Worn items live in a storage of their own, so this leaves the bag untouched.
  void Wear(const ItemPtr& item) { Get<Common::Character::ICharactersItemsModelStorage>().AddItem(item); }
};

TEST_F(Inventory, KeepsItemsBestFirstAndTellsEqualOnesApart) {
  Start();
  const ItemPtr twin = Rebuilt({1, EItemRarity::Common, 9});
  const ItemPtr rare = Rebuilt({3, EItemRarity::Rare, 1});
  for (const ItemPtr& item : {Rebuilt({1, EItemRarity::Common, 9}), Rebuilt({2, EItemRarity::Common, 9}), twin, rare,
                              Rebuilt({4, EItemRarity::Rare, 2})}) {
    Bag().AddItem(item);
  }
  // Rarity decides first, then level, so 4 (Rare, level 2) precedes 3 (Rare, level 1). The three
  // Common items tie at level 9 and stay in the order they were added.
  EXPECT_EQ(Ids(), (std::vector{4, 3, 1, 2, 1}));

  // The first item has the same data as twin, so only the pointer tells them apart. Removing the
  // wrong one would leave 2 ahead of 1.
  Bag().RemoveItem(twin);
  // twin has already left the bag, so this change must do nothing and id 6 must not turn up below.
  Bag().ChangeItem(twin, Rebuilt({6, EItemRarity::Epic, 1}));
  Bag().ChangeItem(rare, Rebuilt({5, EItemRarity::Common, 1}));
  Start();
  EXPECT_EQ(Ids(), (std::vector{4, 1, 2, 5}));
  EXPECT_TRUE(Get<Common::Item::IItemNewHandler>().HasNewItems());

  int removed = 0;
  const Subscription counting = Bag().OnItemRemoved.Subscribe([&](const ItemPtr&) { ++removed; });
  Bag().ClearItems();
  EXPECT_EQ(removed, 4);
  EXPECT_EQ(Stored("InventoryStorage"), "[]");
}

TEST_F(Inventory, KeepsTheRecordOfAnItemThatCannotBeRebuilt) {
  // Seed 777 draws the second of two slots, whose parameter has no range, and seed 1 the first.
  Configure(EConfigType::ItemTypeParamsConfig, R"({"Head": ["MaxHp"], "Ring": ["SpendResource"]})");
  // The null entry is dropped, while the record without a rarity or level still becomes an item.
  SetStored("InventoryStorage", R"([{"ID": 777, "Rarity": "Epic", "ItemLv": 3}, null, {"ID": 1}])");
  Start();
  ASSERT_EQ(Ids(), std::vector{1});

  Bag().RemoveItem(Bag().InventoryItems().front());
  // Saving after the removal must write the unbuildable record back with its values intact,
  // although the bag never listed it.
  EXPECT_EQ(Stored("InventoryStorage"), R"([{"ID":777,"Rarity":"Epic","ItemLv":3}])");
}

TEST_F(Inventory, AHeroPanelFilledTwiceStillShowsWhatFollowsTheRings) {
  Start();
  const ItemPtr rings[] = {Forged(EEquipSlot::Ring, {}), Forged(EEquipSlot::Ring, {})};
  for (const ItemPtr& item : {rings[0], rings[1], Forged(EEquipSlot::Head, {})}) Wear(item);
  HeroInfoView& panel = Panel();

  Get<IHeroInfoController>().SetupItems(panel);
  // The language changes between the two fills, so the text expected of the Head cell differs from
  // the one the first fill had to write.
  Game().Scene().Translations().SetCurrentLanguage("Russian");
  Get<IHeroInfoController>().SetupItems(panel);

  EXPECT_EQ(TextOf("Hero/Head"), "Ур. 1");
  EXPECT_EQ(panel.EquipSlotDatas.at(6).ItemModel, rings[0]);
  EXPECT_EQ(panel.EquipSlotDatas.at(7).ItemModel, rings[1]);
}

TEST_F(Inventory, AHeroPanelShowsBonusesOnlyForABoughtHero) {
  Configure(EConfigType::CharactersParamsConfig,
            R"({"Archer": {"MaxHp": 500, "Armor": 12.5, "Damage": 20.125}, "Mage": {"MaxHp": 400}})");
  Start();
  Wear(Forged(EEquipSlot::Head,
              {{ECharacterParams::MaxHp, 9}, {ECharacterParams::Armor, 10}, {ECharacterParams::Damage, 0.004f}}));
  HeroInfoView& panel = Panel();

  Get<IHeroInfoController>().SetupStats(panel, ECharacterType::Archer);
  EXPECT_EQ(panel.InventoryStatsViews.at(0)->Text.Value(), "Health: <color=yellow>500</color><color=green>+9</color>");
  // The armor bonus is a share of the base value: 10 percent of 12.5 is 1.25. Health above adds
  // its 9 as it is.
  EXPECT_EQ(TextOf("Hero/Armor"), "Armor: 12.5%+1.25%");
  // 20.125 rounds up to 20.13, and a bonus of 0.004 vanishes at two decimals, so no "+" part
  // appears.
  EXPECT_EQ(TextOf("Hero/Damage"), "Damage: 20.13");

  Get<IHeroInfoController>().SetupStats(panel, ECharacterType::Mage);
  EXPECT_EQ(TextOf("Hero/MaxHp"), "Health: 400");
}

TEST_F(Inventory, AHeroPanelShowsEachSkillsCardsTowardItsNextLevel) {
  Configure(EConfigType::SkillsUpgradeConfig, R"({"SkillUpgrades": {"ArcherArrow": {"2": 10, "3": 20}}})");
  SetStored("SkillsProgressStorage",
            R"({"ArcherArrow": {"UpgradeLvl": 2, "Count": 5}, "ArcherFastShot": {"UpgradeLvl": 3, "Count": 1}})");
  Start();
  HeroInfoView& panel = Panel();

  Get<IHeroInfoController>().SetupSkills(panel, ECharacterType::Archer);

  // At level 2 the target is the cost of level 3, so 5 of 20 cards fill a quarter of the bar. The
  // star at index 2 belongs to the third level and stays off.
  EXPECT_EQ(TextOf("Loadout/0/Progress"), "5/20");
  EXPECT_EQ(panel.SkillInfoViews[0]->Progress->FillAmount(), 0.25f);
  EXPECT_FALSE(panel.SkillInfoViews[0]->Stars[2]->ActiveSelf());
  // ArcherFastShot has no upgrade costs configured, so there is no next level to count toward.
  EXPECT_EQ(panel.SkillInfoViews[1]->ProgressCount->Value(), "MAX");
  EXPECT_EQ(panel.SkillInfoViews[1]->SkillType, Common::Skill::ESkillType::ArcherFastShot);
}

}
