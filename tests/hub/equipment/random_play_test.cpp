/*
 * Plays the equipment screens at random for up to 2000 steps and looks for items or fragments that
 * were lost or doubled. Items and Fragments form a ledger kept apart from the game's storage: the
 * craft and wreck events change it, and ExpectBooksToBalance compares it with what the storage and
 * the slots hold. The generator has a fixed seed, so a failing run can be repeated, restarts and
 * trips to the background included.
 */
#include <map>
#include <set>

#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/fragment_kinds.h"
#include "hub/equipment/equipment_fixture.h"
#include "hub/equipment/item_info/item_info.h"
#include "platform/core/lists.h"
#include "platform/core/random.h"

namespace EquipmentTests {
namespace {

/// Taps about at random, and keeps its own books of what the player should own.
struct RandomEquipmentPlay : EquipmentFixture {
  void Listen() {
    Listening += Get<Meta::Craft::ICraftController>().OnItemCraft.Subscribe([this](const ItemPtr& item) {
      // The fragments on the bench are read during the event, while they are still listed. A kind
      // that lies there twice is booked twice.
      for (const ECurrencyType used : Get<Meta::Craft::IFragmentStorage>().GetCraftFragments()) --Fragments[used];
      Items.insert(item->ItemData->ID);
      ++Crafts;
    });
    Listening += Get<Meta::ItemInfo::IItemInfoController>().OnItemWreck.Subscribe([this](const ItemPtr& item) {
      ++Fragments[Meta::Craft::GetFragmentByItemRarity(item->ItemData->Rarity)];
      // Erasing by value removes all equal entries and returns their number, so this fails for an
      // item the ledger does not know and also for an ID it holds twice.
      EXPECT_EQ(Items.erase(item->ItemData->ID), 1u);
      ++Wrecks;
    });
  }

  std::string RandomCell(const std::string& screen) {
    return Format("{0}/Grid/{1}", screen, Dice.Range(0, CountOf(Spare())));
  }

  // The target need not exist or accept a tap, as the caller uses TryTap. An open card goes first.
  std::string RandomTarget() {
    if (IsShown("ItemInfo")) {
      return "ItemInfo/" + Dice.Pick<std::string>({"EquipButton", "SellButton", "EquipButton", "CloseButton"});
    }
    if (Dice.Range(0, 25) == 0) return "Navigation/" + Dice.Pick<std::string>({"Inventory", "Craft", "Characters"});
    const int roll = Dice.Range(0, 12);
    if (IsShown("Craft/Forge")) {
      if (roll < 7) {
        return Format("Craft/Stock/{0}", Meta::Craft::GetFragmentByItemRarity(EItemRarity(Dice.Range(1, 5))));
      }
      if (roll < 9) return "Craft/ItemView";
      return roll < 11 ? RandomCell("Craft") : Format("Craft/Slots/{0}", Dice.Range(0, 5));
    }
    // Neither the bench nor the slots are on view, for instance on the hero screen, so the play
    // heads back to one of them.
    if (!IsShown("Inventory/Equipment")) return "Navigation/" + Dice.Pick<std::string>({"Inventory", "Craft"});
    if (roll < 5) return RandomCell("Inventory");
    if (roll < 6) return "Inventory/AutoEquipButton";
    return "Inventory/Equipment/" + Dice.Pick(SlotNames);
  }

  /// Not on the craft screen, where fragments and an item may be on the bench.
  void ExpectBooksToBalance() {
    std::multiset<int> owned;
    for (const ItemList& list : {Spare(), Worn()}) {
      for (const ItemPtr& item : list) owned.insert(item->ItemData->ID);
    }
    EXPECT_EQ(owned, Items);
    for (const auto& [fragment, count] : Fragments) EXPECT_EQ(Amount(fragment), count) << EnumName(fragment);
    if (!IsShown("Inventory/Equipment")) return;

    EXPECT_EQ(GridItems("Inventory"), Spare());
    ItemList inSlots;
    for (const std::string& slot : SlotNames) {
      if (const ItemPtr item = ItemAt("Inventory/Equipment/" + slot)) inSlots.push_back(item);
    }
    // The slots and the worn list may differ in order. An item shown in two slots, or in none,
    // still fails.
    EXPECT_TRUE(std::ranges::is_permutation(inSlots, Worn()));
  }

  const std::vector<std::string> SlotNames = {"Head",   "Body",   "Legs", "Amulet",
                                              "Weapon", "Shield", "Ring", "SecondRing"};
  Random Dice{7};
  std::multiset<int> Items;
  std::map<ECurrencyType, int> Fragments;
  int Crafts = 0;
  int Wrecks = 0;
  Subscriptions Listening;
};

TEST_F(RandomEquipmentPlay, NeverLosesOrDoublesAnItemOrAFragment) {
  constexpr int Steps = 2000;
  OpenHub();
  Listen();
  SetAmount(ECurrencyType::Soft, 1000000);
  for (const EItemRarity rarity : EnumValues<EItemRarity>()) {
    const ECurrencyType fragment = Meta::Craft::GetFragmentByItemRarity(rarity);
    // Ledger and storage get the same starting amount in one statement.
    SetAmount(fragment, Fragments[fragment] = 60);
    for (const EEquipSlot kind : EnumValues<EEquipSlot>()) {
      Items.insert(Give(kind, rarity, Dice.Range(1, 4))->ItemData->ID);
    }
  }

  for (int step = 0; step < Steps && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    const int roll = Dice.Range(0, 200);
    if (roll == 0) {
      // Even steps restart in the orderly way and odd ones kill the game. Listen follows both,
      // since the ledger must hear the controllers of the new run.
      step % 2 == 0 ? OpenHub() : KillAndOpenHub();
      Listen();
    } else if (roll < 3) {
      Game().SetInBackground(true);
      Game().SetInBackground(false);
    } else if (roll < 10) {
      Wait(0.5f);
    } else {
      TryTap(RandomTarget());
    }
    if (IsShown("Craft/Forge")) {
      EXPECT_EQ(GridItems("Craft"), Spare());
    } else {
      ExpectBooksToBalance();
    }
  }
  // The restart leaves the craft screen, so the full check applies whatever was on the bench.
  OpenHub();
  ExpectBooksToBalance();
  // These minimums show that the random taps did reach crafting, wrecking and taking off; without
  // them an idle run would pass.
  EXPECT_GT(Crafts, 15);
  EXPECT_GT(Wrecks, 15);
  EXPECT_GT(CountLogged("Meta_inventory_dequip"), 15);
}

}
}
