/*
 * Turns a list of rewards into items thrown from one point, looking up the item for each reward's
 * type, and then has the collector claim them.
 */
#pragma once

#include <vector>

#include "battle_flow/item_drop/drop_item_settings.h"
#include "battle_flow/item_drop/item_drop.h"
#include "platform/core/geometry.h"

namespace Game::ResultChest::inline Controllers {

/// Throws a configured bundle of rewards. Unlike an enemy's random loot, it counts at once.
class BundleDropper {
 public:
  BundleDropper(ItemDrop::IItemDropController& drops, const ItemDrop::DropItemSettings& settings,
                ItemDrop::IStageItemCollector& collector)
      : _drops(drops), _settings(settings), _collector(collector) {}

  void Drop(const std::vector<Common::Reward::RewardData>& rewards, Vector3 from) {
    for (const auto& reward : rewards) {
      _drops.DropItem(_settings.GetItemByRewardType(reward.RewardType), reward.Count, from);
    }
    // Claiming waits until the loop is done, so one call covers the whole bundle. It is made for
    // an empty list too.
    _collector.ClaimItems();
  }

 private:
  // These are references, so the three objects must outlive the dropper.
  ItemDrop::IItemDropController& _drops;
  const ItemDrop::DropItemSettings& _settings;
  ItemDrop::IStageItemCollector& _collector;
};

}
