#pragma once

#include <deque>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_data.h"
#include "progression/skill/skill_enums.h"

namespace Common::Reward {

inline namespace Views {
class SkillRewardView;
}

// A container is the interface object under which a reward list's cells are shown. What is held for one is forgotten
// when the container is destroyed.
inline namespace Interfaces {

/// Shows lists of rewards and grants them.
struct IRewardController : Interface {
  /// The amount of each kind in the claimed list. Skill cards and fragments of random rarity count as 0.
  Event<const RewardTable&> OnClaimReward;

  /// Replaces the container's cells by those of the list, unless its last list is still unclaimed. Skill cards are
  /// granted, and loot boxes queued, at once.
  virtual void GiveReward(RewardList rewards, SceneObject& container) = 0;
  /// Grants the rest of the container's list. The cells stay.
  virtual void ClaimReward(SceneObject& container) = 0;
  /// Sets the unclaimed amount of a currency, of experience or of one kind of fragment.
  virtual void UpdateReward(ERewardType type, int value, SceneObject& container) = 0;
  virtual int GetRewardValue(ERewardType type, SceneObject& container) const = 0;
};

/// Shows and grants the rewards of one kind.
struct IRewardExecutor : Interface {
  virtual int GetRewardValue(SceneObject& container) const = 0;
  virtual ERewardType RewardType() const = 0;
  /// Makes the entry's cells and remembers what they stand for.
  virtual void CreateReward(const RewardPtr& data, SceneObject& container) = 0;
  /// Grants and forgets what is held for the container.
  virtual void ClaimReward(SceneObject& container) = 0;
  virtual void UpdateReward(SceneObject& container, int value) = 0;
};

/// The executor of the fragments of one rarity.
struct IFragmentExecutor : IRewardExecutor {};

/// Makes reward cells, each registered with its container and opening its own information when tapped.
struct IRewardFactory : Interface {
  /// With `isOverride` the cell takes the entry's own sprites in place of those of its kind.
  virtual Item::ItemView& CreateReward(const RewardData& data, bool isOverride, SceneObject& container) = 0;
  virtual void CreateItem(const Item::ItemPtr& itemModel, SceneObject& container) = 0;
  /// Generates the item too; null, and no cell, when that fails.
  virtual Item::ItemPtr CreateItem(Item::EItemRarity itemRarity, SceneObject& container) = 0;
  virtual Item::ItemView& CreateLootBox(const RewardData& data, SceneObject& container, RewardList contents) = 0;
  virtual SkillRewardView& CreateSkillView(Skill::ESkillRarity rarity, Skill::ESkillType skillType,
                                           SceneObject& container) = 0;
};

/// The reward cells of each container.
struct IRewardViewStorage : Interface {
  /// In the order they were added; null for a container that has never had any.
  virtual const std::vector<Item::IItemView*>* Items(SceneObject& container) const = 0;
  /// Orders the cells on the screen by their kind.
  virtual void SortViews(SceneObject& container) = 0;
  virtual void AddView(Item::IItemView& cell, SceneObject& container) = 0;
  virtual void RemoveView(Item::IItemView& cell, SceneObject& container) = 0;
  virtual void ClearViews(SceneObject& container) = 0;
};

/// Lists what is in a loot box. An unknown box is empty.
struct ILootBoxRewardController : Interface {
  /// A box's contents and its id.
  Event<const RewardList&, int> OnLootBoxRewardCreate;

  /// Also announces the box, which queues it for opening.
  virtual RewardList CreateLootBoxRewards(int lootBox) = 0;
  virtual RewardList LootBoxRewards(int lootBox) const = 0;
};

/// The loot boxes that wait for the hub to open them, oldest first.
struct ILootBoxRewardsQueue : Interface {
  /// The box has left the queue: the listener must give its contents.
  Event<const LootBoxQueueData&> GiveLootBox;

  virtual bool HasLootBoxes() const = 0;
  /// Takes the oldest box off the queue, which must not be empty.
  virtual LootBoxQueueData Rewards() = 0;
  virtual const std::deque<LootBoxQueueData>& Queue() const = 0;
};

}

}
