#pragma once

#include "battle_flow/item_drop/item_drop_enums.h"
#include "battle_flow/item_drop/item_drop_view.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "progression/reward/reward_enums.h"

namespace Game::ItemDrop::inline Settings {

using DropItemDictionary = OrderedMap<EDropItem, Template<ItemDropView>>;
using DropItemRewardsDictionary = OrderedMap<EDropItem, Common::Reward::ERewardType>;
using DropItemCountableDictionary = OrderedMap<EDropItem, bool>;

/// How each kind of loot looks and what it is worth.
struct DropItemSettings {
  DropItemDictionary Views;
  DropItemRewardsDictionary DropItemRewards;
  /// A countable kind falls as one pick-up per unit, any other as one pick-up for the whole amount.
  DropItemCountableDictionary CountableDictionary;

  const Template<ItemDropView>* GetDropItem(EDropItem item) const { return Views.Find(item); }
  bool IsCountableItem(EDropItem item) const { return CountableDictionary.ValueOr(item, false); }

  Common::Reward::ERewardType GetRewardTypeByItem(EDropItem item) const {
    return DropItemRewards.ValueOr(item, Common::Reward::ERewardType::Soft);
  }

  /// A reward that has no pick-up of its own falls as soft currency.
  EDropItem GetItemByRewardType(Common::Reward::ERewardType type) const {
    for (const auto& [item, reward] : DropItemRewards) {
      if (reward == type) return item;
    }
    return EDropItem::Soft;
  }
};

}
