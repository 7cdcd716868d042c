#pragma once

#include "battle/characters/characters.h"
#include "battle/pool/pool.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/item_drop/drop_item_settings.h"
#include "battle_flow/item_drop/item_drop.h"
#include "battle_flow/item_drop/item_label.h"
#include "platform/scene/scene.h"

namespace Game::ItemDrop::inline Controllers {

/// The pool of pick-ups, none of which is destroyed during a battle.
class ItemDropStorage final : public IItemDropStorage {
 public:
  void AddDropItem(EDropItem item, IDropItemView& dropItemView) override { _dropItems.Add(item, dropItemView); }
  IDropItemView* GetDropItem(EDropItem item) const override { return _dropItems.FirstFree(item); }
  const ViewTable& Views() const override { return _dropItems.Members(); }

 private:
  Pool<EDropItem, IDropItemView> _dropItems;
};

/// Adds a pick-up to the pool when none of its kind is free.
class ItemDropFactory final : public IItemDropFactory {
 public:
  ItemDropFactory(IItemDropStorage& storage, IItemDropLabelFactory& labels, const DropItemSettings& settings,
                  Scene& scene)
      : _storage(storage), _labels(labels), _settings(settings), _scene(scene) {}

  IDropItemView* CreateDropItem(EDropItem dropItem) override;

 private:
  IItemDropStorage& _storage;
  IItemDropLabelFactory& _labels;
  const DropItemSettings& _settings;
  Scene& _scene;
};

/// Draws the pick-ups on the floor to a living hero when a wave or the battle ends.
class ItemDropViewCollector final : public IItemDropViewCollector {
 public:
  ItemDropViewCollector(WorldState::IWorldStateProxyController& world, const IItemDropStorage& storage,
                        const Characters::ICharacterStorage& characters);

 private:
  void Sweep();

  const IItemDropStorage& _storage;
  const Characters::ICharacterStorage& _characters;
  Subscription _phaseChanged;
};

}
