/*
 * Serves the tables for generating items, dropping loot and pricing crafts. The weighted lists are
 * built once while loading and then only read, so a draw needs no weight arithmetic. The kinds or
 * rarities and their value ranges come from separate tables, and a hit in one does not promise a
 * hit in the other.
 */
#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/item_data.h"

namespace Common::DataProviders::inline Controllers {

/// The rarities, slots and value ranges of generated items.
class ItemGenerateDataProvider final : public IItemGenerateDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  // Empty when the text is missing or no weight is positive, so check before drawing an index.
  const std::vector<Item::EItemRarity>& ItemDropChances() const override { return _dropChances; }
  // Null for a parameter without a range.
  const ItemGenerateValuesRangeData* GetParamRange(Character::ECharacterParams param) const override {
    return _ranges.Find(param);
  }
  std::optional<std::vector<Character::ECharacterParams>> GetSlotParams(Slot::EEquipSlot equipSlot) const override;
  // The slots come from the parameter table, so each one returned here also has an entry for
  // `GetSlotParams`.
  std::vector<Slot::EEquipSlot> EquipTypes() const override { return _slotParams.Keys(); }

 private:
  void LoadTexts() override;

  std::vector<Item::EItemRarity> _dropChances;
  OrderedMap<Character::ECharacterParams, ItemGenerateValuesRangeData> _ranges;
  OrderedMap<Slot::EEquipSlot, std::vector<Character::ECharacterParams>> _slotParams;
};

/// The loot of ordinary enemies.
class DropItemDataProvider final : public IDropItemDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const std::vector<Game::ItemDrop::EDropItem>& DropChances() const override { return _dropChances; }
  // Can be null even for a kind drawn from `DropChances`, since the weights and the ranges are
  // listed separately.
  const ItemGenerateValuesRangeData* GetItemValues(Game::ItemDrop::EDropItem dropItem) const override {
    return _drops.DropValues.Find(dropItem);
  }

 private:
  void LoadTexts() override;

  DropItemData _drops;
  // Built from `_drops.DropChances` and must be rebuilt if those weights change.
  std::vector<Game::ItemDrop::EDropItem> _dropChances;
};

/// The fragments' worth in a craft.
class FragmentScoreDataProvider final : public IFragmentScoreDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  int GetFragmentScore(Currency::ECurrencyType currencyType) const override { return _scores.ValueOr(currencyType); }

 private:
  void LoadTexts() override;

  Currency::CurrencyTable _scores;
};

/// The fragments' price in a craft.
class CraftItemPriceDataProvider final : public ICraftItemPriceDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  // The argument is a currency type, despite its name.
  int GetCraftPrice(Currency::ECurrencyType rarity) const override { return _prices.ValueOr(rarity); }

 private:
  void LoadTexts() override;

  Currency::CurrencyTable _prices;
};

}
