#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/preferences.h"
#include "platform/core/texts.h"
#include "platform/ui/text.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"
#include "progression/item/item_view.h"
#include "support/test_game.h"

namespace EquipmentTests {

using Common::Config::EConfigType;
using Common::Currency::ECurrencyType;
using Common::Item::EItemRarity;
using Common::Item::ItemList;
using Common::Item::ItemPtr;
using Common::Slot::EEquipSlot;

/// The real hub with fixed prices, an empty purse and no timed offer.
struct EquipmentFixture : testing::Test, TestGame {
  EquipmentFixture() {
    Configure(EConfigType::CurrencyValuesConfig,
              R"({"DefaultValues": {"Energy": 30, "Stage": 1, "Level": 1}, "MaxValues": {"Energy": 30}})");
    Configure(EConfigType::FragmentsScoreConfig,
              R"({"CommonFragment": 10, "RareFragment": 20, "EpicFragment": 30, "LegendaryFragment": 40})");
    Configure(EConfigType::CraftItemPriceConfig,
              R"({"CommonFragment": 1, "RareFragment": 10, "EpicFragment": 100, "LegendaryFragment": 1000})");
    Configure(EConfigType::ShopOffersConfig, "[]");
  }

  /// Starts the game, or quits and starts it again, and waits until the hub can be tapped.
  void OpenHub() {
    Start("MetaScene");
    Until([this] { return !IsChangingScene(); }, "the hub is open");
  }

  /// Starts again from the save as it stands now, as after a kill that left no time to put anything away.
  void KillAndOpenHub() {
    auto& store = dynamic_cast<MemoryPreferences&>(Store());
    const auto saved = store.Values();
    Quit();
    for (const auto& [key, value] : std::map(store.Values())) store.DeleteKey(key);
    for (const auto& [key, value] : saved) store.SetString(key, value);
    OpenHub();
  }

  void GoTo(const std::string& screen) { Tap("Navigation/" + screen); }

  const ItemList& Spare() { return Get<Common::Inventory::IInventoryStorage>().InventoryItems(); }
  const ItemList& Worn() { return Get<Common::Character::ICharactersItemsModelStorage>().CharacterItems(); }

  /// Puts a new item into the inventory.
  ItemPtr Give(EEquipSlot kind, EItemRarity rarity = EItemRarity::Common, int level = 1) {
    ItemPtr item;
    while (!item || item->EquipSlot != kind) {
      const auto record = std::make_shared<Common::Item::ItemData>(Common::Item::ItemData{++_lastSeed, rarity, level});
      item = Get<Common::Item::IItemGeneratorController>().GenerateItemFromItemInfo(record);
    }
    Get<Common::Inventory::IInventoryStorage>().AddItem(item);
    return item;
  }

  ItemPtr ItemAt(const std::string& path) { return Find(path).Get<Common::Item::ItemView>()->ItemModel; }

  /// What the cells of a screen's grid show, in their order.
  ItemList GridItems(const std::string& screen) {
    ItemList items;
    for (SceneObject* cell : Find(screen + "/Grid/Content").Children()) {
      items.push_back(cell->Get<Common::Item::ItemView>()->ItemModel);
    }
    return items;
  }

  /// Whether a text in or under the object is marked red.
  bool IsRed(const std::string& path) { return HasRedText(Find(path)); }

 private:
  static bool HasRedText(const SceneObject& object) {
    const Text* text = object.Get<Text>();
    return (text && text->Value().starts_with("<color=red>")) ||
           std::ranges::any_of(object.Children(), [](const SceneObject* child) { return HasRedText(*child); });
  }

  int _lastSeed = 0;
};

}
