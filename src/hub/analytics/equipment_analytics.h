/*
 * Declares reporters that are pure listeners: their constructors connect them to the events, and
 * they add no methods to call. They have to be kept alive for as long as reports are wanted, and
 * the data sources they are given must outlive them.
 */
#pragma once

#include "frame/data_providers/character_data.h"
#include "frame/data_providers/item_data.h"
#include "frame/data_providers/skill_data.h"
#include "hub/analytics/meta_analytics.h"
#include "hub/equipment/craft/craft.h"
#include "hub/equipment/inventory/inventory.h"
#include "hub/equipment/item_info/item_info.h"
#include "hub/equipment/skill_info/skill_info.h"
#include "progression/character/character.h"

namespace Meta::Analytics::inline Controllers {

/// Reports crafted and wrecked items.
class MetaCraftAnalytics final : public MetaAnalytics {
 public:
  // The fragments and prices are consulted at each craft, not at construction. The item card and
  // the craft controller serve only as sources of events.
  MetaCraftAnalytics(Common::Analitycs::IAnalyticsMediator& mediator, const Common::Analitycs::IAnalyticsHelper& helper,
                     ItemInfo::IItemInfoController& itemCard, Craft::ICraftController& craft,
                     const Craft::IFragmentStorage& fragments,
                     const Common::DataProviders::ICraftItemPriceDataProvider& prices);

 private:
  // The handlers capture this, so their subscriptions are held as a member and share the
  // reporter's lifetime.
  Subscriptions _subscriptions;
};

/// Reports bought and chosen heroes, and the skills that are looked at.
class MetaCharacterAnalytics final : public MetaAnalytics {
 public:
  // The skill owners and hero data are looked up when an event arrives, while heroes and skillCard
  // supply the events.
  MetaCharacterAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                         const Common::Analitycs::IAnalyticsHelper& helper,
                         Common::Character::ICharacterDataStorage& heroes,
                         const Common::DataProviders::ISkillSelectorDataProvider& skillOwners,
                         SkillInfo::ISkillInfoController& skillCard,
                         const Common::DataProviders::ICharacterDataProvider& heroData);

 private:
  Subscriptions _subscriptions;
};

/// Reports what is put on and taken off.
class MetaInventoryAnalytics final : public MetaAnalytics {
 public:
  // The hero storage is only asked who is selected, hence const; the events come from the other
  // two controllers.
  MetaInventoryAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                         const Common::Analitycs::IAnalyticsHelper& helper, ItemInfo::IItemInfoController& itemCard,
                         const Common::Character::ICharacterDataStorage& heroes,
                         Inventory::IInventoryAutoEquipController& autoEquip);

 private:
  Subscriptions _subscriptions;
};

}
