#pragma once

#include "battle/characters/character_spawn_views.h"
#include "battle/characters/characters.h"
#include "frame/data_providers/character_data.h"
#include "platform/core/random.h"

namespace Game::Characters::inline Controllers {

/// Half a turn: enemies face down the road, toward the hero.
Quaternion FacingTheHero();

/// Draws the monsters that the chapter has unlocked and puts them on the scene's spawn points.
class EnemySpawner {
 public:
  EnemySpawner(ICharacterFactory& factory, CharacterSpawnView& view,
               Common::DataProviders::ICharacterRoleDataProvider& roles, Random& random)
      : _factory(factory), _view(view), _roles(roles), _random(random) {}

  int DrawGroupSize();
  Common::Character::ECharacterType DrawBoss();
  /// Ordinary enemies, each on a point of its own.
  void SpawnGroup(int count, Systems::AI::StateMachine::ECharacterState state);
  void SpawnBoss(Common::Character::ECharacterType boss, Systems::AI::StateMachine::ECharacterState state);

 private:
  ICharacterFactory& _factory;
  CharacterSpawnView& _view;
  Common::DataProviders::ICharacterRoleDataProvider& _roles;
  Random& _random;
};

}
