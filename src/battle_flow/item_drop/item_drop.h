#pragma once

#include <optional>
#include <vector>

#include "battle_flow/item_drop/item_drop_enums.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"
#include "progression/reward/reward_data.h"
#include "progression/reward/reward_enums.h"

namespace Game::ItemDrop::inline Interfaces {

struct IItemDropController : Interface {
  /// Throws loot onto the floor and credits it to the running wave. What is not given is drawn from the drop table.
  virtual void DropItem(std::optional<EDropItem> dropItem, std::optional<int> count, Vector3 startPosition) = 0;
};

/// The loot of the running wave, which only counts once that wave has been cleared.
struct IStageItemCollector : Interface {
  /// Hands the pending loot on to the battle's result.
  virtual void ClaimItems() = 0;
  virtual void AddReward(Common::Reward::ERewardType reward, int count) = 0;
  virtual std::vector<Common::Reward::RewardData> IntermediateRewards() const = 0;
};

/// A pick-up.
struct IDropItemView : Interface {
  /// An inactive pick-up is free to be thrown again.
  virtual bool IsActive() const = 0;
  virtual void DropItem(Vector3 startPoint, Vector3 endPoint) = 0;
  virtual void MoveTo(SceneObject& character) = 0;
};

/// Something in the world that a label follows.
struct ILabelItem : Interface {
  Event<bool> OnItemEnable;

  virtual Vector3 Position() const = 0;
};

/// Every pick-up made so far, by kind and in order of creation.
struct IItemDropStorage : Interface {
  using ViewTable = OrderedMap<EDropItem, std::vector<IDropItemView*>>;

  virtual void AddDropItem(EDropItem item, IDropItemView& dropItemView) = 0;
  /// The first free pick-up of the kind, or null.
  virtual IDropItemView* GetDropItem(EDropItem item) const = 0;
  virtual const ViewTable& Views() const = 0;
};

struct IItemDropFactory : Interface {
  /// A new pick-up with its label, already stored; null for a kind without a template.
  virtual IDropItemView* CreateDropItem(EDropItem dropItem) = 0;
};

struct IItemDropViewCollector : Interface {};

}
