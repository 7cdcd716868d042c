/*
 * Creates the chest at the first spawn point for a group of one, or returns null if there is none,
 * which callers must handle.
 */
#include "battle_flow/result_chest/chest_factory.h"

namespace Game::ResultChest::inline Controllers {

IChestView* ChestFactory::CreateChest() {
  constexpr float HeadStart = 6;
  const auto points = _spawnView.SpawnPoints(1);
  if (points.empty()) return nullptr;
  ChestView& chest = points.front()->Instantiate(_chest);
  chest.Object().SetLocalPosition({0, 0, -HeadStart});
  return &chest;
}

}
