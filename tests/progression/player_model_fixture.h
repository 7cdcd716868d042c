#pragma once

#include <gtest/gtest.h>

#include <string>

#include "progression/item/item.h"
#include "support/test_game.h"

/// The game at its first scene, where the player model runs and no window listens to it.
struct PlayerModelFixture : testing::Test, TestGame {
  using EConfigType = Common::Config::EConfigType;
  using ECurrencyType = Common::Currency::ECurrencyType;

  Common::Item::ItemPtr Rebuilt(Common::Item::ItemData data) {
    return Get<Common::Item::IItemGeneratorController>().GenerateItemFromItemInfo(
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
};
