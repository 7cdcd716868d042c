#pragma once

#include "frame/data_providers/reward_data.h"
#include "frame/data_storage/record_storage.h"
#include "frame/mediators/mediators.h"
#include "frame/ui_queue/ui_queue.h"
#include "progression/reward/reward.h"

namespace Common::Reward::inline Controllers {

/// Turns a loot box's configured contents into a reward list.
class LootBoxRewardController final : public ILootBoxRewardController {
 public:
  explicit LootBoxRewardController(DataProviders::ILootBoxRewardDataProvider& contents) : _contents(contents) {}

  RewardList CreateLootBoxRewards(int lootBox) override;
  RewardList LootBoxRewards(int lootBox) const override;

 private:
  DataProviders::ILootBoxRewardDataProvider& _contents;
};

/// Holds the boxes that were won until the hub's pop-up queue gives it a turn, one box a turn. Their ids are saved, so
/// that quitting loses none.
class LootBoxRewardsQueue final : public ILootBoxRewardsQueue,
                                  public UiQueue::IWindowQueue,
                                  public Mediators::IPreInitialize,
                                  public DataStorage::RecordStorage<std::vector<int>> {
 public:
  explicit LootBoxRewardsQueue(ILootBoxRewardController& boxes);

  bool HasLootBoxes() const override { return !_waiting.empty(); }
  LootBoxQueueData Rewards() override;
  const std::deque<LootBoxQueueData>& Queue() const override { return _waiting; }

  bool HasChanges() override { return HasLootBoxes(); }
  int TakePendingTurns() override { return static_cast<int>(_waiting.size()); }
  void Execute() override;
  UiQueue::EWindowQueuePriority Priority() const override { return UiQueue::EWindowQueuePriority::Medium; }

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  void Add(const RewardList& contents, int lootBox);
  void SaveIds();

  ILootBoxRewardController& _boxes;
  std::deque<LootBoxQueueData> _waiting;
  bool _isInitialized = false;
  Subscriptions _subscriptions;
};

}
