#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/ui/sprite.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_enums.h"
#include "progression/slot/slot_enums.h"

namespace Common::Item::inline Data {

/// All that is saved of an item; the rest is drawn from `ID` again at every load.
struct ItemData {
  int ID = 0;
  EItemRarity Rarity = EItemRarity::Common;
  int ItemLv = 1;

  CONSTRUCTOR_FIELDS(ID, Rarity, ItemLv);
};

/// Seed records and items are told apart by identity: two with equal fields are two items.
using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataList = std::vector<ItemDataPtr>;

/// An item as rebuilt from its seed record.
struct ItemModel {
  ItemDataPtr ItemData;
  Slot::EEquipSlot EquipSlot = Slot::EEquipSlot::Head;
  /// The bonuses, in the order in which they were drawn.
  OrderedMap<Character::ECharacterParams, float> ItemParams;
  Sprite Icon;
};

using ItemPtr = std::shared_ptr<ItemModel>;
using ItemList = std::vector<ItemPtr>;

}
