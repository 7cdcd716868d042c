#pragma once

#include "platform/scene/scene_object.h"
#include "progression/reward/loot_box_cells.h"

namespace Game::LootBoxInfo::inline Interfaces {

struct IGameLootBoxItemsFactory : Interface {
  /// Makes the reward's cell, unless its kind has one already.
  virtual void CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) = 0;
};

using IGameLootBoxViewsStorage = Common::Reward::ILootBoxCellStorage;

struct IGameLootBoxInfoController : Interface {};

}
