/*
 * Draws monsters from the unlocked roles and has the factory create them as enemies on the view's
 * spawn points, turned to the hero.
 */
#include "battle/characters/enemy_spawner.h"

#include "platform/core/lists.h"

namespace Game::Characters::inline Controllers {

using Common::Character::ECharacterType;
using Systems::AI::StateMachine::ECharacterState;

namespace {

constexpr int SmallestGroup = 2;
constexpr int LargestGroup = 3;

}

Quaternion FacingTheHero() { return Euler({0, 180, 0}); }

// The bound is one past the largest group, so Range(2, 4) yields 2 or 3.
int EnemySpawner::DrawGroupSize() { return _random.Range(SmallestGroup, LargestGroup + 1); }

ECharacterType EnemySpawner::DrawBoss() { return _random.Pick(_roles.AvailableBosses()); }

void EnemySpawner::SpawnGroup(int count, ECharacterState state) {
  // Needs at least one point per enemy, as each turn of the loop uses one up.
  std::vector<SceneObject*> freePoints = _view.SpawnPoints(count);
  for (int spawned = 0; spawned < count; ++spawned) {
    const ECharacterType type = _random.Pick(_roles.AvailableDefault());
    SceneObject* point = _random.Pick(freePoints);
    _factory.Create(type, point, ECharacterTeam::Enemy, FacingTheHero(), state);
    // Keeps the next enemy off this point; kinds, by contrast, may repeat.
    RemoveFirst(freePoints, point);
  }
}

void EnemySpawner::SpawnBoss(ECharacterType boss, ECharacterState state) {
  _factory.Create(boss, _view.SpawnPoints(1).at(0), ECharacterTeam::Enemy, FacingTheHero(), state);
}

}
