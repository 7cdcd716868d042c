#pragma once

#include <utility>

#include "battle/characters/character_spawn_views.h"
#include "battle_flow/result_chest/chest_view.h"
#include "platform/scene/component.h"

namespace Game::ResultChest::inline Controllers {

/// Puts the chest on the road, a little nearer than where a single enemy would appear.
class ChestFactory final : public IChestFactory {
 public:
  ChestFactory(Template<ChestView> chest, const Characters::CharacterSpawnView& spawnView)
      : _chest(std::move(chest)), _spawnView(spawnView) {}

  IChestView* CreateChest() override;

 private:
  Template<ChestView> _chest;
  const Characters::CharacterSpawnView& _spawnView;
};

}
