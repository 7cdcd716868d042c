/*
 * Creates items in two stages. First a temporary generator with a fresh seed picks the record: the
 * rarity, if none was asked for, then the ID. Then a second generator, seeded with that ID, draws
 * slot, icon and bonuses. Loading a save runs only the second stage, so new and reloaded items
 * take the same path and come out alike while the tables stay the same.
 */
#include "progression/item/item_generator_controller.h"

#include <algorithm>
#include <limits>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/core/texts.h"

namespace Common::Item::inline Controllers {
namespace {

constexpr int SeedLimit = std::numeric_limits<std::int32_t>::max();
constexpr int StagesPerItemLevel = 10;
constexpr float HpRegenPerItemLevel = 0.5f;
constexpr float MinHpRegen = 1;

int DrawIndex(SeededRandom& draws, const auto& list) { return draws.Index(CountOf(list)); }

float BonusAtLevel(Character::ECharacterParams param, int drawn, int itemLevel) {
  // Only a damaged save holds a level below the first, and its negative bonuses could leave a hero who neither kills
  // nor dies.
  const int level = std::max(itemLevel, 1);
  // Regeneration depends on level alone: level 1 gives 0.5, raised to 1, and level 5 gives 2.5.
  if (param == Character::ECharacterParams::HpRegen) {
    return std::max(static_cast<float>(level) * HpRegenPerItemLevel, MinHpRegen);
  }
  // The product is taken in 64 bits because a high level times a large draw could overflow an int.
  return static_cast<float>(std::int64_t{level} * drawn);
}

}

ItemGeneratorController::ItemGeneratorController(const ItemSpriteSetting& sprites,
                                                 Currency::ICurrencyStorage& currencies,
                                                 DataProviders::IItemGenerateDataProvider& tables, Random& random)
    : _sprites(sprites), _currencies(currencies), _tables(tables), _random(random) {}

ItemPtr ItemGeneratorController::GenerateItem() {
  SeededRandom draws = FreshDraws();
  const std::vector<EItemRarity>& chances = _tables.ItemDropChances();
  // Each list entry is one equal chance, so a rarity listed three times among ten comes up about
  // three times in ten.
  return NewItem(draws, chances.empty() ? EItemRarity::Common : chances[DrawIndex(draws, chances)]);
}

ItemPtr ItemGeneratorController::GenerateItem(EItemRarity itemRarity) {
  SeededRandom draws = FreshDraws();
  return NewItem(draws, itemRarity);
}

ItemPtr ItemGeneratorController::GenerateItemFromItemInfo(const ItemDataPtr& itemData) {
  if (!itemData) return nullptr;

  auto item = std::make_shared<ItemModel>();
  item->ItemData = itemData;
  SeededRandom draws(itemData->ID);
  // Look comes before bonuses because the bonus pool depends on the slot drawn there, and both use
  // up the same sequence of numbers.
  if (DrawLook(draws, *item) && DrawBonuses(draws, *item)) return item;

  Log::Warning(Format("Item {0} cannot be built: its slot lacks icons or parameter ranges", itemData->ID));
  return nullptr;
}

SeededRandom ItemGeneratorController::FreshDraws() { return SeededRandom(_random.Range(0, SeedLimit)); }

ItemPtr ItemGeneratorController::NewItem(SeededRandom& draws, EItemRarity rarity) {
  // Integer division makes stages 0 to 9 give level 1, and stage 25 give level 3.
  const int level = _currencies.GetCurrency(Currency::ECurrencyType::Stage) / StagesPerItemLevel + 1;
  return GenerateItemFromItemInfo(std::make_shared<ItemData>(ItemData{draws.Range(0, SeedLimit), rarity, level}));
}

bool ItemGeneratorController::DrawLook(SeededRandom& draws, ItemModel& item) const {
  const std::vector<Slot::EEquipSlot> slots = _tables.EquipTypes();
  if (slots.empty()) return false;
  item.EquipSlot = slots[DrawIndex(draws, slots)];

  const SpriteStorage* icons = _sprites.IconStorage(item.EquipSlot);
  if (!icons || icons->Sprites.empty()) return false;
  item.Icon = icons->Sprites[DrawIndex(draws, icons->Sprites)];
  return true;
}

bool ItemGeneratorController::DrawBonuses(SeededRandom& draws, ItemModel& item) const {
  auto pool = _tables.GetSlotParams(item.EquipSlot).value_or(std::vector<Character::ECharacterParams>());
  // The rarity's number is the count of bonuses, so a Rare draws two. A smaller pool ends the loop
  // early, and a slot without parameters gives an item without bonuses.
  for (int drawn = 0; drawn < static_cast<int>(item.ItemData->Rarity) && !pool.empty(); ++drawn) {
    const Character::ECharacterParams param = pool[DrawIndex(draws, pool)];
    const auto* range = _tables.GetParamRange(param);
    if (!range || range->MinValue > range->MaxValue) return false;

    // `HpRegen` has no use for its value, but the draws after it depend on this one being made.
    const int value = draws.Range(range->MinValue, range->MaxValue);
    // The upper bound is excluded: a range of 3 to 5 draws 3 or 4, which at level 3 becomes 9 or
    // 12.
    item.ItemParams[param] = BonusAtLevel(param, value, item.ItemData->ItemLv);
    // Removing the parameter keeps it from being drawn twice, and shortens the pool that the next
    // index is drawn from.
    std::erase(pool, param);
  }
  return true;
}

}
