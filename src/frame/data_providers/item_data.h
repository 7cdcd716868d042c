#pragma once

#include <optional>
#include <vector>

#include "battle_flow/item_drop/item_drop_enums.h"
#include "frame/currency/currency_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_enums.h"
#include "progression/slot/slot_enums.h"

namespace Common::DataProviders {

inline namespace Data {

/// The range of a rolled value. `MaxValue` itself is drawn only when it equals `MinValue`.
struct ItemGenerateValuesRangeData {
  int MinValue = 0;
  int MaxValue = 0;

  CONSTRUCTOR_FIELDS(MinValue, MaxValue);
};

/// What a killed enemy leaves behind: the weight of each kind and the range of its amount.
struct DropItemData {
  OrderedMap<Game::ItemDrop::EDropItem, int> DropChances;
  OrderedMap<Game::ItemDrop::EDropItem, ItemGenerateValuesRangeData> DropValues;

  RECORD_FIELDS(DropChances, DropValues);
};

}

inline namespace Interfaces {

/// The tables from which items are drawn. Saved items depend on the order of the slots and of their parameters.
struct IItemGenerateDataProvider : Interface {
  /// Each rarity as many times as its weight.
  virtual const std::vector<Item::EItemRarity>& ItemDropChances() const = 0;
  virtual const ItemGenerateValuesRangeData* GetParamRange(Character::ECharacterParams param) const = 0;
  virtual std::optional<std::vector<Character::ECharacterParams>> GetSlotParams(Slot::EEquipSlot equipSlot) const = 0;
  virtual std::vector<Slot::EEquipSlot> EquipTypes() const = 0;
};

struct IDropItemDataProvider : Interface {
  /// Each kind as many times as its weight.
  virtual const std::vector<Game::ItemDrop::EDropItem>& DropChances() const = 0;
  virtual const ItemGenerateValuesRangeData* GetItemValues(Game::ItemDrop::EDropItem dropItem) const = 0;
};

struct IFragmentScoreDataProvider : Interface {
  /// What a fragment counts toward the rarity of a crafted item; 0 when it is not listed.
  virtual int GetFragmentScore(Currency::ECurrencyType currencyType) const = 0;
};

struct ICraftItemPriceDataProvider : Interface {
  /// What one fragment adds to the price of a craft; 0 when it is not listed.
  virtual int GetCraftPrice(Currency::ECurrencyType rarity) const = 0;
};

}

}
