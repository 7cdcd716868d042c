/*
 * Directs each entry of a reward list to the executor of its kind. GiveReward has the cells made
 * and keeps the list in _pending, which blocks another list for that container until ClaimReward
 * has finished.
 */
#include "progression/reward/reward_controller.h"

namespace Common::Reward::inline Controllers {
namespace {

// Relies on the skill kinds standing together in ERewardType, from Skill to SkillEpic.
bool IsSkillKind(ERewardType type) { return type >= ERewardType::Skill && type <= ERewardType::SkillEpic; }

}

RewardController::RewardController(const All<IRewardExecutor>& executors, IRewardViewStorage& views) : _views(views) {
  for (IRewardExecutor* executor : executors) _executors[executor->RewardType()] = executor;
}

void RewardController::GiveReward(RewardList rewards, SceneObject& container) {
  // Before anything is cleared: the executors still use the cells of a list that waits to be claimed.
  if (_pending.Find(container)) return;

  _views.ClearViews(container);
  _pending[container] = rewards;
  for (const RewardPtr& entry : rewards) {
    IRewardExecutor* executor = _executors.ValueOr(entry->RewardType);
    if (!executor) continue;

    executor->CreateReward(entry, container);
    if (IsSkillKind(entry->RewardType)) executor->ClaimReward(container);
  }
  _views.SortViews(container);
}

void RewardController::ClaimReward(SceneObject& container) {
  const RewardList* pending = _pending.Find(container);
  if (!pending) return;

  RewardTable claimed;
  // Read before any executor claims, since claiming clears the amounts. The value covers the whole
  // kind, so a second entry of it just writes the same number again.
  for (const RewardPtr& entry : *pending) claimed[entry->RewardType] = GetRewardValue(entry->RewardType, container);

  for (const ERewardType type : claimed.Keys()) {
    if (IRewardExecutor* executor = _executors.ValueOr(type)) executor->ClaimReward(container);
  }
  OnClaimReward.Raise(claimed);
  // Released last, so a listener that calls GiveReward for this container during the event is
  // turned away.
  _pending.Take(container);
}

void RewardController::UpdateReward(ERewardType type, int value, SceneObject& container) {
  if (IRewardExecutor* executor = _executors.ValueOr(type)) executor->UpdateReward(container, value);
}

int RewardController::GetRewardValue(ERewardType type, SceneObject& container) const {
  const IRewardExecutor* executor = _executors.ValueOr(type);
  return executor ? executor->GetRewardValue(container) : 0;
}

}
