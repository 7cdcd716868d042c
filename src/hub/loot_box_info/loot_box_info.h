#pragma once

#include "progression/reward/loot_box_cells.h"

namespace Meta::LootBoxInfo::inline Interfaces {

/// The preview and the shop's purchase pop-up share one store, so opening either clears the cells of the other.
using ILootBoxItemsViewStorage = Common::Reward::ILootBoxCellStorage;

/// Makes the cells that show what a loot box holds.
struct ILootBoxItemsFactory : Interface {
  /// The cell has the scale 0 until it is animated. Null when the store has a cell of that kind already.
  virtual Common::Item::ItemView* CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) = 0;
};

struct ILootBoxInfoController : Interface {};

}
