/*
 * Checks the crafting screen from placing fragments to the finished item's arrival in the
 * inventory, and that nothing is lost or doubled on the way. The fixture opens the screen with 12
 * rare fragments and 120 soft, enough for two crafts of five fragments at 50 each. A crafted item
 * waits in the result cell until it is taken or new fragments are placed, then flies to the grid
 * and joins the inventory. Several tests interrupt that path by changing screens, quitting,
 * killing the game or sending it to the background.
 */
#include <map>

#include "hub/equipment/craft/craft_canvas_view.h"
#include "hub/equipment/craft/craft_recipe.h"
#include "hub/equipment/equipment_fixture.h"
#include "progression/item/item_settings.h"
#include "progression/reward/reward_settings.h"

namespace EquipmentTests {
namespace {

struct CraftScreen : EquipmentFixture {
  CraftScreen() {
    OpenHub();
    SetAmount(ECurrencyType::RareFragment, 12);
    SetAmount(ECurrencyType::Soft, 120);
    GoTo("Craft");
  }

  void Place(int count) {
    for (int i = 0; i < count; ++i) Tap("Craft/Stock/RareFragment");
  }

  void CraftOne() {
    Place(5);
    Tap("Craft/ItemView");
  }
};

TEST_F(CraftScreen, CraftsFromFiveFragmentsAndFliesTheItemIntoTheGrid) {
  Place(4);
  EXPECT_FALSE(TryTap("Craft/ItemView"));
  Tap("Craft/Stock/EpicFragment");
  EXPECT_TRUE(IsShown("Craft/Description")) << "an empty stock places nothing";
  // Four slots are filled already, so only the first of these taps finds room: 12 - 5 = 7.
  Place(2);
  EXPECT_EQ(TextOf("Craft/Stock/RareFragment"), "7");
  EXPECT_EQ(TextOf("Craft/PriceObject/Price"), "50");

  Tap("Craft/PriceObject");
  EXPECT_EQ(Amount(ECurrencyType::Soft), 70);
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 7);
  EXPECT_EQ(CountLogged("(8,8,8,8,8)"), 1);
  // Time alone does not put the item away; it stays in the result cell until it is taken.
  Wait(2);
  EXPECT_TRUE(Spare().empty());

  Tap("Craft/ItemView");
  EXPECT_EQ(TextOf("ItemInfo/EquipButton"), "OK");
  Tap("ItemInfo/EquipButton");
  // The item is still in flight, and it counts as spare only after landing.
  EXPECT_TRUE(Spare().empty());
  Wait(2);
  ASSERT_EQ(Spare().size(), 1u);
  EXPECT_EQ(Spare()[0]->ItemData->Rarity, EItemRarity::Rare);
  EXPECT_EQ(GridItems("Craft"), Spare());
  EXPECT_TRUE(IsShown("Craft/Description"));
}

TEST_F(CraftScreen, EmptiedSlotsAndTheEmptiedResultCellLookPlain) {
  Common::Item::ItemView& result = *Find("Craft/ItemView").Get<Common::Item::ItemView>();
  const Sprite sceneIcon = result.IconSprite();
  Place(2);
  Tap("Craft/Slots/1");
  EXPECT_EQ(Find("Craft/Slots/1").Get<Meta::Craft::BuildFragmentView>()->Background.Sprite(),
            Get<Common::Reward::RewardSettings>().ResourceData(Common::Reward::ERewardType::FragmentCommon)->Bg);

  // One fragment is still on the bench, so four more make five.
  Place(4);
  Tap("Craft/ItemView");
  ASSERT_NE(result.IconSprite(), sceneIcon);
  // Placing a fragment sends the finished item off, which empties the result cell.
  Place(1);
  Wait(2);
  ASSERT_EQ(Spare().size(), 1u);
  EXPECT_EQ(result.BackgroundSprite(), Get<Common::Item::ItemRarityCell>().RarityCell(EItemRarity::Common));
  EXPECT_EQ(result.IconSprite(), sceneIcon);
  EXPECT_EQ(result.Parts().Count.Value(), "");
}

TEST_F(CraftScreen, RefusesAPlayerWhoCannotPayAndGivesTheFragmentsBack) {
  // One short of the price of 50.
  SetAmount(ECurrencyType::Soft, 49);
  Place(5);
  EXPECT_TRUE(IsRed("Craft/PriceObject"));
  EXPECT_FALSE(TryTap("Craft/ItemView"));

  Tap("Craft/Slots/2");
  // The second tap hits an emptied slot and must not give another fragment: 7 + 1 = 8. Leaving the
  // screen returns the other four.
  Tap("Craft/Slots/2");
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 8);
  EXPECT_FALSE(IsShown("Craft/PriceObject"));
  GoTo("Shop");
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 12);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 49);
}

TEST_F(CraftScreen, FragmentsPlacedDuringAFlightArePricedWhenItEnds) {
  CraftOne();
  Place(5);
  ASSERT_TRUE(IsShown("Craft/FlyingItem"));
  Wait(2);
  EXPECT_EQ(TextOf("Craft/PriceObject/Price"), "50");
  Tap("Craft/ItemView");
  // Leaving the screen puts the second item away without waiting for a flight.
  GoTo("Inventory");
  EXPECT_EQ(Spare().size(), 2u);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 20);
}

TEST_F(CraftScreen, NothingIsLostByQuittingOrInTheBackground) {
  CraftOne();
  OpenHub();
  EXPECT_EQ(Spare().size(), 1u);

  GoTo("Craft");
  Place(3);
  OpenHub();
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 7);

  GoTo("Craft");
  CraftOne();
  // Uses the last two fragments, so there is both an item in flight and something on the bench
  // when the game goes to the background.
  Place(2);
  Game().SetInBackground(true);
  EXPECT_EQ(Spare().size(), 2u);
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 2);
  Game().SetInBackground(false);
  // The item was already handed over, so the end of the flight must not add it again.
  Wait(2);
  EXPECT_EQ(Spare().size(), 2u);
}

TEST_F(CraftScreen, WhatAKilledGameLeftOnTheBenchComesBackOnce) {
  CraftOne();
  KillAndOpenHub();
  ASSERT_EQ(Spare().size(), 1u);
  EXPECT_EQ(Spare()[0]->ItemData->Rarity, EItemRarity::Rare);
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 7);

  GoTo("Craft");
  CraftOne();
  Place(2);
  ASSERT_TRUE(IsShown("Craft/FlyingItem"));
  KillAndOpenHub();
  // The second kill shows that what was given back is not given back again at the next start.
  KillAndOpenHub();
  EXPECT_EQ(Spare().size(), 2u);
  EXPECT_EQ(Amount(ECurrencyType::RareFragment), 2);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 20);
}

TEST_F(CraftScreen, WrecksAnItemIntoAFragmentOfItsRarity) {
  Give(EEquipSlot::Body, EItemRarity::Legendary);
  const ItemPtr kept = Give(EEquipSlot::Ring, EItemRarity::Epic);
  Give(EEquipSlot::Head);
  // The later cell goes first, so that its removal does not shift the item in cell 0.
  for (const char* cell : {"Craft/Grid/2", "Craft/Grid/0"}) {
    Tap(cell);
    EXPECT_FALSE(IsShown("ItemInfo/EquipButton"));
    Tap("ItemInfo/SellButton");
  }
  EXPECT_EQ(Spare(), ItemList{kept});
  EXPECT_EQ(Amount(ECurrencyType::CommonFragment), 1);
  EXPECT_EQ(Amount(ECurrencyType::LegendaryFragment), 1);
  EXPECT_EQ(CountLogged("Meta_craft_wreck_item"), 2);

  GoTo("Inventory");
  Tap("Inventory/Grid/0");
  EXPECT_FALSE(IsShown("ItemInfo/SellButton"));
  EXPECT_FALSE(IsShown("ItemInfo/CraftInfo"));
}

// With scores of 10, 20 and 40 the means of the cases are 14, 20, 36 and 40. Each rarity's
// expected share is written in elevenths, so 6 of 11 means 3000 of the 5500 draws. The tolerance
// of 150 is about four standard deviations, so a chance failure is rare.
TEST_F(CraftScreen, TheRarityFollowsTheMeanScore) {
  constexpr int Draws = 5500;
  constexpr auto C = ECurrencyType::CommonFragment, R = ECurrencyType::RareFragment,
                 L = ECurrencyType::LegendaryFragment;
  struct Case {
    std::vector<ECurrencyType> Fragments;
    std::map<EItemRarity, int> Elevenths;
  };
  const Case cases[] = {{{C, C, C, R, R}, {{EItemRarity::Common, 6}, {EItemRarity::Rare, 5}}},
                        {{C, C, R, R, L}, {{EItemRarity::Rare, 11}}},
                        {{L, L, L, L, R}, {{EItemRarity::Epic, 4}, {EItemRarity::Legendary, 7}}},
                        {{L, L, L, L, L}, {{EItemRarity::Legendary, 11}}}};
  auto& recipe = Get<Meta::Craft::CraftRecipe>();
  for (const Case& each : cases) {
    std::map<EItemRarity, int> drawn;
    for (int i = 0; i < Draws; ++i) ++drawn[recipe.DrawRarity(each.Fragments)];
    // Rules out unlisted rarities. It has to come before the loop below, whose lookup would insert
    // a missing rarity with a count of 0.
    EXPECT_EQ(drawn.size(), each.Elevenths.size());
    for (const auto& [rarity, elevenths] : each.Elevenths) EXPECT_NEAR(drawn[rarity], Draws * elevenths / 11, 150);
  }
}

}
}
