/*
 * Loads the item tables and expands the weights into lists for uniform draws.
 */
#include "frame/data_providers/item_providers.h"

namespace Common::DataProviders::inline Controllers {

// Returns a copy; an unlisted slot gives no value, which differs from a listed slot with an empty
// list.
std::optional<std::vector<Character::ECharacterParams>> ItemGenerateDataProvider::GetSlotParams(
    Slot::EEquipSlot equipSlot) const {
  const auto* params = _slotParams.Find(equipSlot);
  return params ? std::optional(*params) : std::nullopt;
}

void ItemGenerateDataProvider::LoadTexts() {
  OrderedMap<Item::EItemRarity, int> weights;
  Load(Config::EConfigType::DropRaritiesConfig, weights);
  Load(Config::EConfigType::GenerateRangeValuesConfig, _ranges);
  Load(Config::EConfigType::ItemTypeParamsConfig, _slotParams);
  // Weights 3 and 1 give four entries, so the first rarity is drawn three times in four. The
  // weights themselves are not kept.
  _dropChances = WeightedList(weights);
}

void DropItemDataProvider::LoadTexts() {
  Load(Config::EConfigType::DropItemConfig, _drops);
  _dropChances = WeightedList(_drops.DropChances);
}

void FragmentScoreDataProvider::LoadTexts() { Load(Config::EConfigType::FragmentsScoreConfig, _scores); }

void CraftItemPriceDataProvider::LoadTexts() { Load(Config::EConfigType::CraftItemPriceConfig, _prices); }

}
