#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/item/item_model.h"
#include "progression/reward/reward_enums.h"

namespace Common::Item {

inline namespace Interfaces {

/// Makes items; storing them is the caller's job. Each operation gives null, and logs why, when the item tables of the
/// configuration are incomplete.
struct IItemGeneratorController : Interface {
  /// A new item of a rarity drawn by the configured weights.
  virtual ItemPtr GenerateItem() = 0;
  virtual ItemPtr GenerateItem(EItemRarity itemRarity) = 0;
  /// The item that a seed record stands for. It holds that very record.
  virtual ItemPtr GenerateItemFromItemInfo(const ItemDataPtr& itemData) = 0;
};

/// The flag behind the inventory's badge.
struct IItemNewHandler : Interface {
  Event<> NotifyNewItem;

  virtual bool HasNewItems() const = 0;
  /// Marks the items as seen. `HasNewItems` follows at the next scene start.
  virtual void DisableNotify() = 0;
};

}

inline namespace Controllers {

struct ItemRarityGetter {
  /// The rarity that a reward kind names, or `Common` when it names none.
  static EItemRarity GetItemRarityByRewardType(Reward::ERewardType type);
};

/// The items of these seed records, in their order, without those that cannot be rebuilt.
ItemList RebuildItems(IItemGeneratorController& generator, const ItemDataList& records);

}

}
