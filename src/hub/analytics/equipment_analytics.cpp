/*
 * Turns events from crafting, heroes and inventory into analytics reports. Each constructor only
 * subscribes handlers; a handler gathers its parameters when the event arrives and passes them to
 * Report. Values such as the selected hero are therefore those at the moment of the event. Objects
 * captured by reference must live as long as the subscriptions do.
 */
#include "hub/analytics/equipment_analytics.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace Meta::Analytics::inline Controllers {

using Common::Character::ECharacterType;
using Common::Currency::ECurrencyType;
using Common::Item::ItemPtr;

namespace {

// Works on its own copy of the parameters, so a caller may pass an empty set or one that already
// has entries. The item's ItemData must be set.
AnalyticsParameters WithItem(AnalyticsParameters parameters, const Common::Item::ItemModel& item) {
  parameters["item_lvl"] = item.ItemData->ItemLv;
  parameters["item_rarity"] = EnumName(item.ItemData->Rarity);
  parameters["item_type"] = EnumName(item.EquipSlot);
  return parameters;
}

/// The numbers of the kinds, in ascending order: "(7,7,8,8,10)".
std::string FragmentsText(std::vector<ECurrencyType> fragments) {
  // Sorting makes the same mix of fragments give the same text, whatever order they were put in.
  // The list is a copy, so the caller's order is untouched.
  std::ranges::sort(fragments);
  std::string numbers;
  for (const ECurrencyType kind : fragments) {
    // The number is the enumerator's underlying value, so renumbering ECurrencyType changes what
    // is reported. An empty list ends up as "()".
    numbers += (numbers.empty() ? "" : ",") + std::to_string(static_cast<int>(kind));
  }
  return "(" + numbers + ")";
}

}

MetaCraftAnalytics::MetaCraftAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                       const Common::Analitycs::IAnalyticsHelper& helper,
                                       ItemInfo::IItemInfoController& itemCard, Craft::ICraftController& craft,
                                       const Craft::IFragmentStorage& fragments,
                                       const Common::DataProviders::ICraftItemPriceDataProvider& prices)
    : MetaAnalytics(mediator, helper) {
  _subscriptions += itemCard.OnItemWreck.Subscribe(
      [this](const ItemPtr& item) { Report("Meta_craft_wreck_item", WithItem({}, *item)); });
  _subscriptions += craft.OnItemCraft.Subscribe([this, &fragments, &prices](const ItemPtr& item) {
    // Read while the event is being handled, so the report shows what the storage holds at that
    // moment.
    const std::vector<ECurrencyType> used = fragments.GetCraftFragments();
    std::int64_t cost = 0;
    // A kind that is used twice is counted twice: prices of 5, 5 and 10 give a cost of 20.
    for (const ECurrencyType fragment : used) cost += prices.GetCraftPrice(fragment);
    AnalyticsParameters parameters = WithItem({{"item_fragments", FragmentsText(used)}}, *item);
    parameters["cost"] = Saturate(cost);
    Report("Meta_craft_craft_item", parameters);
  });
}

MetaCharacterAnalytics::MetaCharacterAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                               const Common::Analitycs::IAnalyticsHelper& helper,
                                               Common::Character::ICharacterDataStorage& heroes,
                                               const Common::DataProviders::ISkillSelectorDataProvider& skillOwners,
                                               SkillInfo::ISkillInfoController& skillCard,
                                               const Common::DataProviders::ICharacterDataProvider& heroData)
    : MetaAnalytics(mediator, helper) {
  _subscriptions += heroes.OnCharacterBuy.Subscribe([this, &heroData](ECharacterType hero) {
    const Common::DataProviders::CharacterData* data = heroData.GetCharacterData(hero);
    // Without data there is neither a currency nor a price to report, so the purchase is left out
    // altogether.
    if (!data) return;
    Report("Meta_hero_buy", {{"hero_type", EnumName(hero)},
                             {"hero_cost_type", EnumName(data->CurrencyType)},
                             {"hero_cost_value", data->Price}});
  });
  _subscriptions += heroes.OnCharacterSelect.Subscribe([this](ECharacterType hero) {
    Report("Meta_hero_select", {{"hero_type", EnumName(hero)}});
  });
  _subscriptions += skillCard.OnSkillInfoShow.Subscribe([this, &skillOwners](Common::Skill::ESkillType skill) {
    // The hero is the one the lookup names as the skill's owner, which need not be the selected
    // hero.
    Report("Meta_hero_skill_info", {{"hero_type", EnumName(skillOwners.GetCharacterBySkill(skill))}},
           {{"skill_type", EnumName(skill)}});
  });
}

MetaInventoryAnalytics::MetaInventoryAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                               const Common::Analitycs::IAnalyticsHelper& helper,
                                               ItemInfo::IItemInfoController& itemCard,
                                               const Common::Character::ICharacterDataStorage& heroes,
                                               Inventory::IInventoryAutoEquipController& autoEquip)
    : MetaAnalytics(mediator, helper) {
  using Common::Slot::EEquipAction;
  _subscriptions +=
      itemCard.OnItemEquipDequip.Subscribe([this, &heroes](EEquipAction action, Common::Slot::EEquipSlot slot) {
        // Every action other than Equip is reported as a dequip. As in WithItem, item_type is the
        // name of the slot.
        Report(action == EEquipAction::Equip ? "Meta_inventory_equip" : "Meta_inventory_dequip", {},
               {{"hero_type", EnumName(heroes.SelectedCharacter())}, {"item_type", EnumName(slot)}});
      });
  _subscriptions += autoEquip.OnAutoEquip.Subscribe([this, &heroes] {
    // Names only the hero, because the event does not say which items were put on.
    Report("Meta_inventory_all_button", {}, {{"hero_type", EnumName(heroes.SelectedCharacter())}});
  });
}

}
