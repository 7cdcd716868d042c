#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/item_data.h"
#include "platform/core/random.h"
#include "progression/item/item.h"
#include "progression/item/item_settings.h"
#include "progression/item/seeded_random.h"

namespace Common::Item::inline Controllers {

/// Draws items from their seeds. The order of the draws is part of the save format: any change to it turns every saved
/// item into another.
class ItemGeneratorController final : public IItemGeneratorController {
 public:
  ItemGeneratorController(const ItemSpriteSetting& sprites, Currency::ICurrencyStorage& currencies,
                          DataProviders::IItemGenerateDataProvider& tables, Random& random);

  ItemPtr GenerateItem() override;
  ItemPtr GenerateItem(EItemRarity itemRarity) override;
  ItemPtr GenerateItemFromItemInfo(const ItemDataPtr& itemData) override;

 private:
  SeededRandom FreshDraws();
  ItemPtr NewItem(SeededRandom& draws, EItemRarity rarity);
  bool DrawLook(SeededRandom& draws, ItemModel& item) const;
  bool DrawBonuses(SeededRandom& draws, ItemModel& item) const;

  const ItemSpriteSetting& _sprites;
  Currency::ICurrencyStorage& _currencies;
  DataProviders::IItemGenerateDataProvider& _tables;
  Random& _random;
};

}
