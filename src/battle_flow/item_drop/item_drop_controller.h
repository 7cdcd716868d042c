/*
 * Declares the loot thrower, in which both a request and a death end in `DropItem`. The drop table
 * supplies values that were not given, the storage and the factory provide pick-ups, and the
 * settings translate a kind into the reward for the collector. The services are held by reference
 * and must outlive it.
 */
#pragma once

#include <optional>
#include <string>

#include "battle/attack/attack.h"
#include "battle_flow/item_drop/drop_item_settings.h"
#include "battle_flow/item_drop/item_drop.h"
#include "battle_flow/item_drop/item_label.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_providers/item_data.h"
#include "frame/localization/localization.h"
#include "platform/core/random.h"

namespace Game::ItemDrop::inline Controllers {

/// Throws loot: at random from every ordinary enemy that dies, and on request.
class ItemDropController final : public IItemDropController {
 public:
  ItemDropController(Attack::ITakeDamageController& damage, IItemDropFactory& factory, const IItemDropStorage& storage,
                     const Common::DataProviders::IDropItemDataProvider& table, const IItemDropLabelStorage& labels,
                     const DropItemSettings& settings, const Common::DataProviders::ICharacterRoleDataProvider& roles,
                     IStageItemCollector& collector, const Common::Localization::ILocalizationReward& names,
                     Random& random);

  void DropItem(std::optional<EDropItem> dropItem, std::optional<int> count, Vector3 startPosition) override;

 private:
  void DropAtDeathOf(const Characters::ICharacter& character);
  // Gives `Empty` when the table has no chances, since there is nothing to pick from.
  EDropItem DrawKind();
  // Gives 1 for a kind that has no range in the table.
  int DrawCount(EDropItem kind);
  // Credits nothing, so `DropItem` can call it once per unit without counting the reward twice.
  void Throw(EDropItem kind, const std::string& label, Vector3 start);

  IItemDropFactory& _factory;
  const IItemDropStorage& _storage;
  const Common::DataProviders::IDropItemDataProvider& _table;
  const IItemDropLabelStorage& _labels;
  const DropItemSettings& _settings;
  const Common::DataProviders::ICharacterRoleDataProvider& _roles;
  IStageItemCollector& _collector;
  const Common::Localization::ILocalizationReward& _names;
  Random& _random;
  // Last, so that the references above are bound before a death can arrive.
  Subscription _died;
};

}
