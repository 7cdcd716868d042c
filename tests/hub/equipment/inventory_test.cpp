/*
 * Checks how items move between the inventory grid and the equipment slots, by hand through the
 * item card or by the auto-equip button, and what survives a restart or a change of language.
 * Tests give items to the player directly and then move them by taps. The outcome is read both
 * from the spare and worn lists and from the cells on the screen, so a screen that has not been
 * refreshed fails as well.
 */
#include "frame/localization/localization.h"
#include "hub/equipment/equipment_fixture.h"
#include "platform/core/lists.h"

namespace EquipmentTests {
namespace {

struct InventoryScreen : EquipmentFixture {
  InventoryScreen() {
    OpenHub();
    GoTo("Inventory");
  }

  void Equip(const ItemPtr& item) {
    // The item must still be spare, because its index in that list is also the number of its grid
    // cell.
    Tap(Format("Inventory/Grid/{0}", IndexOf(Spare(), item)));
    Tap("ItemInfo/EquipButton");
  }

  ItemPtr WornIn(const std::string& slot) { return ItemAt("Inventory/Equipment/" + slot); }
};

TEST_F(InventoryScreen, EquipsSwapsAndTakesOffThroughTheCard) {
  EXPECT_TRUE(IsShown("Inventory/EmptyText"));
  const std::string bareStats = TextOf("Inventory/Parameters");
  const ItemPtr plain = Give(EEquipSlot::Weapon);
  EXPECT_FALSE(IsShown("Inventory/EmptyText"));

  Equip(plain);
  EXPECT_EQ(WornIn("Weapon"), plain);
  EXPECT_TRUE(IsShown("Inventory/EmptyText"));
  EXPECT_FALSE(IsShown("ItemInfo"));
  EXPECT_NE(TextOf("Inventory/Parameters"), bareStats);

  const ItemPtr helmet = Give(EEquipSlot::Head, EItemRarity::Rare);
  const ItemPtr fine = Give(EEquipSlot::Weapon, EItemRarity::Epic);
  Equip(fine);
  EXPECT_EQ(Worn(), ItemList{fine});
  // The replaced weapon returns to the grid, behind the Rare helmet. Once the Epic weapon is taken
  // off too, it goes in front of both.
  EXPECT_EQ(GridItems("Inventory"), (ItemList{helmet, plain}));

  Tap("Inventory/Equipment/Weapon");
  EXPECT_EQ(TextOf("ItemInfo/EquipButton"), "TAKE OFF");
  Tap("ItemInfo/EquipButton");
  EXPECT_TRUE(Worn().empty());
  EXPECT_FALSE(TryTap("Inventory/Equipment/Weapon"));
  EXPECT_EQ(GridItems("Inventory"), (ItemList{fine, helmet, plain}));
  EXPECT_EQ(TextOf("Inventory/Parameters"), bareStats);
  // The swap counts as an equip alone; the one dequip is the button on the card.
  EXPECT_EQ(CountLogged("Meta_inventory_equip"), 2);
  EXPECT_EQ(CountLogged("Meta_inventory_dequip"), 1);

  GoTo("Craft");
  EXPECT_EQ(GridItems("Craft"), Spare());
}

TEST_F(InventoryScreen, TheCardSaysWhatItsPercentagesAreOfWhenItShowsOne) {
  using enum Common::Character::ECharacterParams;
  // The card reads this same object, so changing its bonuses below changes what the next tap
  // shows.
  const ItemPtr item = Give(EEquipSlot::Weapon, EItemRarity::Epic);
  // Damage and MaxHp are plain amounts, CritChance and Armor are percentages. One percentage among
  // the bonuses is enough for the note.
  const std::vector<std::pair<decltype(item->ItemParams), bool>> cases{
      {{{Damage, 9}, {MaxHp, 348}}, false}, {{{Damage, 9}, {CritChance, 39}}, true}, {{{Armor, 4}}, true}};
  for (const auto& [bonuses, isNoted] : cases) {
    item->ItemParams = bonuses;
    Tap("Inventory/Grid/0");
    EXPECT_EQ(IsShown("ItemInfo/ShareNote"), isNoted) << TextOf("ItemInfo/Stats");
    Tap("ItemInfo/CloseButton");
  }
}

TEST_F(InventoryScreen, AThirdRingReplacesTheFirstAndAllKeepTheirPlacesOverARestart) {
  const ItemList rings = {Give(EEquipSlot::Ring), Give(EEquipSlot::Ring), Give(EEquipSlot::Ring)};
  for (const ItemPtr& ring : rings) Equip(ring);
  // The first ring went to Ring and the second to SecondRing. With both full, the third took the
  // place of the first, which is spare again.
  EXPECT_EQ(Spare(), ItemList{rings[0]});

  OpenHub();
  GoTo("Inventory");
  EXPECT_EQ(WornIn("Ring")->ItemData->ID, rings[2]->ItemData->ID);
  EXPECT_EQ(WornIn("SecondRing")->ItemData->ID, rings[1]->ItemData->ID);
  EXPECT_EQ(GridItems("Inventory").size(), 1u);
}

TEST_F(InventoryScreen, AutoEquipRanksByRarityThenLevel) {
  using enum EItemRarity;
  struct Case {
    EEquipSlot Kind;
    EItemRarity WornRarity;
    int WornLevel;
    EItemRarity SpareRarity;
    int SpareLevel;
    bool Replaces;
  };
  // Rarity decides first, so a Common of level 9 does not displace a Rare of level 1. Level counts
  // between equal rarities, where Epic 3 beats Epic 2, and on a full tie the worn item stays.
  const Case cases[] = {{EEquipSlot::Head, Rare, 1, Common, 9, false},
                        {EEquipSlot::Body, Common, 9, Rare, 1, true},
                        {EEquipSlot::Legs, Epic, 2, Epic, 3, true},
                        {EEquipSlot::Shield, Epic, 2, Epic, 2, false}};
  for (const Case& each : cases) Give(each.Kind, each.WornRarity, each.WornLevel);
  Tap("Inventory/AutoEquipButton");
  // The comparison below makes sense only if the first set is worn, so the test stops here
  // otherwise.
  ASSERT_TRUE(Spare().empty());

  ItemList spares;
  for (const Case& each : cases) spares.push_back(Give(each.Kind, each.SpareRarity, each.SpareLevel));
  Tap("Inventory/AutoEquipButton");
  for (std::size_t i = 0; i < spares.size(); ++i) {
    EXPECT_EQ(WornIn(EnumName(cases[i].Kind)) == spares[i], cases[i].Replaces) << EnumName(cases[i].Kind);
  }

  Tap("Inventory/AutoEquipButton");
  EXPECT_EQ(CountLogged("Meta_inventory_all_button"), 2) << "a press that moves nothing is not reported";
}

TEST_F(InventoryScreen, AutoEquipWearsTheTwoBestRings) {
  const ItemPtr common = Give(EEquipSlot::Ring);
  const ItemPtr legendary = Give(EEquipSlot::Ring, EItemRarity::Legendary);
  Tap("Inventory/AutoEquipButton");
  EXPECT_EQ(WornIn("SecondRing"), common);

  // Rare outranks the Common ring but not the Legendary one, so just the second slot changes and
  // the better ring keeps its place.
  const ItemPtr rare = Give(EEquipSlot::Ring, EItemRarity::Rare);
  Tap("Inventory/AutoEquipButton");
  EXPECT_EQ(WornIn("Ring"), legendary);
  EXPECT_EQ(WornIn("SecondRing"), rare);
  EXPECT_EQ(GridItems("Inventory"), ItemList{common});
}

TEST_F(InventoryScreen, ReopensOnTheItemsAndInTheNewLanguage) {
  Equip(Give(EEquipSlot::Amulet));
  Give(EEquipSlot::Legs);
  // The screen is left on the skills tab on purpose: it has to come back on the items.
  Tap("Inventory/Tabs/Skills");
  EXPECT_TRUE(IsShown("Inventory/SkillsPanel"));
  EXPECT_FALSE(IsShown("Inventory/Grid"));

  GoTo("MainMenu");
  Get<Common::Localization::ILocalization>().SetLanguage("Russian");
  GoTo("Inventory");
  EXPECT_FALSE(IsShown("Inventory/SkillsPanel"));
  EXPECT_EQ(TextOf("Inventory/Grid/0"), "Ур. 1");
  EXPECT_EQ(TextOf("Inventory/Equipment/Amulet"), "Ур. 1");
}

}
}
