/*
 * Generates the items when a reward is created and holds them by container, so the claim hands
 * over those same items.
 */
#include "progression/reward/executors/item_executors.h"

#include <utility>

#include "platform/core/lists.h"

namespace Common::Reward::Executors {

int ItemExecutor::GetRewardValue(SceneObject& container) const {
  const Item::ItemList* items = _items.Find(container);
  return items ? CountOf(*items) : 0;
}

void ItemExecutor::CreateReward(const RewardPtr& data, SceneObject& container) {
  for (int unit = 0; unit < data->Count; ++unit) {
    // A unit that yields no item is skipped, so fewer than Count may be held.
    if (Item::ItemPtr item = CreateItem(container)) _items[container].push_back(std::move(item));
  }
}

void ItemExecutor::ClaimReward(SceneObject& container) {
  // Taken out before the items are added, so a second claim finds nothing.
  const std::optional<Item::ItemList> items = _items.Take(container);
  if (!items) return;

  for (const Item::ItemPtr& item : *items) _inventory.AddItem(item);
}

Item::ItemPtr ItemRewardController::CreateItem(SceneObject& container) {
  Item::ItemPtr item = _generator.GenerateItem();
  if (item) _factory.CreateItem(item, container);
  return item;
}

}
