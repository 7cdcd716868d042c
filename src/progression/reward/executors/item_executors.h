#pragma once

#include "progression/inventory/inventory.h"
#include "progression/item/item.h"
#include "progression/reward/container_table.h"
#include "progression/reward/reward.h"

namespace Common::Reward::Executors {

/// Generates one item and one cell for each unit, and puts the items into the inventory at the claim.
class ItemExecutor : public IRewardExecutor {
 public:
  int GetRewardValue(SceneObject& container) const final;
  ERewardType RewardType() const final { return _type; }
  void CreateReward(const RewardPtr& data, SceneObject& container) final;
  void ClaimReward(SceneObject& container) final;
  void UpdateReward(SceneObject&, int) final {}

 protected:
  ItemExecutor(ERewardType type, Inventory::IInventoryStorage& inventory) : _type(type), _inventory(inventory) {}

  /// Generates an item and shows its cell; null when none can be generated.
  virtual Item::ItemPtr CreateItem(SceneObject& container) = 0;

 private:
  ERewardType _type;
  Inventory::IInventoryStorage& _inventory;
  ContainerTable<Item::ItemList> _items;
};

/// Gives items of random rarity.
class ItemRewardController final : public ItemExecutor {
 public:
  ItemRewardController(IRewardFactory& factory, Inventory::IInventoryStorage& inventory,
                       Item::IItemGeneratorController& generator)
      : ItemExecutor(ERewardType::Item, inventory), _factory(factory), _generator(generator) {}

 private:
  Item::ItemPtr CreateItem(SceneObject& container) override;

  IRewardFactory& _factory;
  Item::IItemGeneratorController& _generator;
};

/// Gives items of the rarity that its kind names.
template <ERewardType Kind>
class RarityItemExecutor final : public ItemExecutor {
 public:
  RarityItemExecutor(IRewardFactory& factory, Inventory::IInventoryStorage& inventory)
      : ItemExecutor(Kind, inventory), _factory(factory) {}

 private:
  Item::ItemPtr CreateItem(SceneObject& container) override {
    return _factory.CreateItem(Item::ItemRarityGetter::GetItemRarityByRewardType(Kind), container);
  }

  IRewardFactory& _factory;
};

using ItemCommonRewardController = RarityItemExecutor<ERewardType::ItemCommon>;
using ItemRareRewardController = RarityItemExecutor<ERewardType::ItemRare>;
using ItemEpicRewardController = RarityItemExecutor<ERewardType::ItemEpic>;
using ItemLegendaryRewardController = RarityItemExecutor<ERewardType::ItemLegendary>;

}
