/*
 * Lists the contents of loot boxes and keeps won boxes waiting to be opened. CreateLootBoxRewards
 * raises an event that brings the box to the queue's Add, and Execute later hands it out. Only ids
 * are saved, so Initialize looks the contents up again.
 */
#include "progression/reward/loot_box_rewards.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/texts.h"

namespace Common::Reward::inline Controllers {

RewardList LootBoxRewardController::CreateLootBoxRewards(int lootBox) {
  RewardList rewards = LootBoxRewards(lootBox);
  if (!rewards.empty()) OnLootBoxRewardCreate.Raise(rewards, lootBox);
  return rewards;
}

RewardList LootBoxRewardController::LootBoxRewards(int lootBox) const {
  if (const RewardTable* contents = _contents.LootBoxRewards(lootBox)) return MakeRewards(*contents);

  Log::Warning(Format("Loot box {0} has no configured contents", lootBox));
  return {};
}

LootBoxRewardsQueue::LootBoxRewardsQueue(ILootBoxRewardController& boxes)
    : RecordStorage("LootBoxQueueStorage"), _boxes(boxes) {
  _subscriptions += boxes.OnLootBoxRewardCreate.Subscribe(
      [this](const RewardList& contents, int lootBox) { Add(contents, lootBox); });
}

LootBoxQueueData LootBoxRewardsQueue::Rewards() {
  LootBoxQueueData box = std::move(_waiting.at(0));
  _waiting.pop_front();
  SaveIds();
  return box;
}

void LootBoxRewardsQueue::Execute() {
  // Rewards removes the box before the event is raised, so without a listener it has to stay
  // queued.
  if (HasLootBoxes() && GiveLootBox.HasListeners()) GiveLootBox.Raise(Rewards());
}

// Must run before a box is added, because SaveIds rewrites the record from _waiting alone.
void LootBoxRewardsQueue::Initialize() {
  // A second run would queue the saved boxes twice.
  if (std::exchange(_isInitialized, true)) return;

  for (const int lootBox : Record()) {
    RewardList contents = _boxes.LootBoxRewards(lootBox);
    // A box without contents is left out, and the next SaveIds drops its id.
    if (!contents.empty()) _waiting.push_back({lootBox, std::move(contents)});
  }
}

void LootBoxRewardsQueue::Add(const RewardList& contents, int lootBox) {
  _waiting.push_back({lootBox, contents});
  SaveIds();
  OnAddChange.Raise(*this);
}

void LootBoxRewardsQueue::SaveIds() {
  Record().clear();
  for (const LootBoxQueueData& box : _waiting) Record().push_back(box.LootBox);
  Save();
}

}
