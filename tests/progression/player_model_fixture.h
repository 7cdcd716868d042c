#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/currency/currency.h"
#include "playtest/driver.h"
#include "progression/item/item.h"

/// The game at its first scene, where the player model runs and no window listens to it.
class PlayerModelTest : public testing::Test {
 protected:
  using EConfigType = Common::Config::EConfigType;
  using ECurrencyType = Common::Currency::ECurrencyType;

  void Configure(EConfigType type, std::string text) { Game.Options.ConfigOverrides[type] = std::move(text); }
  void Store(const std::string& key, std::string text) { Game.Store().SetString(key, std::move(text)); }
  std::string Stored(const std::string& key) { return Game.Store().GetString(key); }

  int Amount(ECurrencyType type) { return Game.Get<Common::Currency::ICurrencyStorage>().GetCurrency(type); }
  void SetAmount(ECurrencyType type, int amount) {
    Game.Get<Common::Currency::ICurrencyStorage>().SetCurrency(type, amount);
  }

  Common::Item::ItemPtr Rebuilt(Common::Item::ItemData data) {
    return Game.Get<Common::Item::IItemGeneratorController>().GenerateItemFromItemInfo(
        std::make_shared<Common::Item::ItemData>(data));
  }

  /// An item with chosen bonuses, which no seed would give.
  Common::Item::ItemPtr Forged(Common::Slot::EEquipSlot slot,
                               OrderedMap<Common::Character::ECharacterParams, float> bonuses) {
    Common::Item::ItemPtr item = Rebuilt({});
    item->EquipSlot = slot;
    item->ItemParams = std::move(bonuses);
    return item;
  }

  Playtest::Driver Game;
};
