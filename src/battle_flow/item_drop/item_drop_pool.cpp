/*
 * Makes new pick-ups on demand and sends the active ones to the hero when a wave or the game ends.
 * The two sides meet in the storage: what the factory adds there is what `Sweep` walks through.
 */
#include "battle_flow/item_drop/item_drop_pool.h"

namespace Game::ItemDrop::inline Controllers {

using WorldState::EWorldState;

IDropItemView* ItemDropFactory::CreateDropItem(EDropItem dropItem) {
  const Template<ItemDropView>* recipe = _settings.GetDropItem(dropItem);
  if (!recipe) return nullptr;
  ItemDropView& view = _scene.Instantiate(*recipe);
  // Must come before the first throw, because the label listens for the event which that throw
  // raises.
  _labels.CreateLabel(view);
  _storage.AddDropItem(dropItem, view);
  return &view;
}

ItemDropViewCollector::ItemDropViewCollector(WorldState::IWorldStateProxyController& world,
                                             const IItemDropStorage& storage,
                                             const Characters::ICharacterStorage& characters)
    : _storage(storage), _characters(characters) {
  _phaseChanged = world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::EndWave || phase == EWorldState::EndGame) Sweep();
  });
}

void ItemDropViewCollector::Sweep() {
  const Characters::ICharacter* hero = _characters.LivingPlayer();
  if (!hero) return;
  for (const auto& [kind, views] : _storage.Views()) {
    for (IDropItemView* view : views) {
      // An inactive pick-up is skipped, as it would keep the hero as its target and be drawn to
      // him on its next throw.
      if (view->IsActive()) view->MoveTo(hero->CharacterView()->Object());
    }
  }
}

}
