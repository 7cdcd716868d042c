/*
 * Fills an item card from an item model. The cell and the name depend on slot and rarity, while
 * the bonuses are paired one by one with the card's stat lines, in the order in which they were
 * drawn.
 */
#include "progression/inventory/item_card.h"

#include <algorithm>
#include <string>

#include "platform/core/texts.h"
#include "progression/character/character.h"
#include "progression/item/item_cells.h"

namespace Common::Inventory::inline Controllers {
namespace {

std::string CardBonusText(Character::ECharacterParams param, float value) {
  if (Character::IsPercentParam(param)) return Format("+{0}%", value);
  return Character::IsPlainParam(param) ? Format("+{0}", value) : "";
}

}

void ItemCardWriter::Write(const ItemCardParts& card, const Item::ItemModel& item) const {
  const Item::EItemRarity rarity = item.ItemData->Rarity;
  Item::ShowItem(card.ItemView, item, _cells, _localization);
  card.ItemName.SetText(_itemNames.GetItemName(item.EquipSlot, rarity));
  card.ItemName.SetColor(_colors.TextColorByRarity(rarity));

  // Walks bonuses and lines together. With two bonuses and four lines, the last two lines are
  // blanked and hidden, which also clears what an earlier item left there.
  auto bonus = item.ItemParams.begin();
  for (const InventoryStatsView* line : card.StatsViews) {
    const bool isUsed = bonus != item.ItemParams.end();
    line->Text.SetText(isUsed ? _paramNames.GetParam(bonus->first) : "");
    line->TextValue.SetText(isUsed ? CardBonusText(bonus->first, bonus->second) : "");
    line->Object().SetActive(isUsed);
    if (isUsed) ++bonus;
  }
  // The note is optional, so a card without one passes null.
  if (card.ShareNote) {
    card.ShareNote->Object().SetActive(
        std::ranges::any_of(item.ItemParams, [](const auto& entry) { return Character::IsPercentParam(entry.first); }));
  }
}

}
