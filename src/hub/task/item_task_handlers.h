/*
 * Turns item events of the hub into progress on tasks. Each handler subscribes in its constructor
 * and adds one step per event, whatever the item was. Nothing calls the handlers afterwards, so
 * they work just by existing, and the task storage they capture by reference must outlive their
 * subscriptions.
 */
#pragma once

#include "hub/equipment/craft/craft.h"
#include "hub/equipment/item_info/item_info.h"
#include "hub/task/task.h"
#include "progression/task/task.h"

namespace Meta::Task::inline Controllers {

/// Counts crafted items towards their daily task.
class CraftItemHandler final : public ICraftItemHandler {
 public:
  CraftItemHandler(Craft::ICraftController& craft, Common::Task::ITaskStorage& tasks)
      : _crafted(craft.OnItemCraft.Subscribe(
            [&tasks](const Common::Item::ItemPtr&) { tasks.UpdateTask(Common::Task::ETaskType::CraftItem, 1); })) {}

 private:
  Subscription _crafted;
};

/// Counts wrecked items towards their daily task.
class DestroyItemHandler final : public IDestroyItemHandler {
 public:
  DestroyItemHandler(ItemInfo::IItemInfoController& itemCard, Common::Task::ITaskStorage& tasks)
      : _wrecked(itemCard.OnItemWreck.Subscribe(
            [&tasks](const Common::Item::ItemPtr&) { tasks.UpdateTask(Common::Task::ETaskType::DestroyItem, 1); })) {}

 private:
  Subscription _wrecked;
};

}
