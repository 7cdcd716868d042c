/*
 * Declares the three spawn controllers, one for each way of filling a battle. They share no state
 * and have no public call that spawns: the world state drives them through the handler each one
 * subscribes. To the outside they answer two questions, how many enemies to expect and which
 * single enemy stands out, a boss or the duel's opponent. The answers are meaningful once
 * StartGame has been handled, because the draws behind them are made from then on.
 */
#pragma once

#include <array>

#include "battle/characters/enemy_spawner.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "frame/currency/currency.h"

namespace Game::Characters::inline Controllers {

/// Classic: the hero, then five waves. The last wave of a boss chapter is its boss alone.
class DefaultCharacterSpawnController final : public ICharacterSpawnController, public IHeroSpawn {
 public:
  DefaultCharacterSpawnController(Level::ILevelController& level, WorldState::IWorldStateProxyController& world,
                                  EnemySpawner& enemies, IAutoPlayCharacterFactory& heroes,
                                  Common::Character::ICharacterDataStorage& roster,
                                  Common::Currency::ICurrencyStorage& currencies,
                                  const Level::LevelBossesSettings& bosses);

  int EnemiesCount() const override;
  // Empty unless StartChapter has drawn a boss.
  std::optional<Common::Character::ECharacterType> CharacterType() const override { return _boss; }

 private:
  void StartChapter();
  void SpawnWave();

  Level::ILevelController& _level;
  EnemySpawner& _enemies;
  IAutoPlayCharacterFactory& _heroes;
  Common::Character::ICharacterDataStorage& _roster;
  Common::Currency::ICurrencyStorage& _currencies;
  const Level::LevelBossesSettings& _bosses;
  // One group size for each wave, indexed from 0. All are zero until StartChapter fills them, so
  // EnemiesCount gives 0 before that.
  std::array<int, Level::WavesPerChapter> _enemiesCount{};
  // Having a value is also what lets SpawnWave treat the last wave as the boss's.
  std::optional<Common::Character::ECharacterType> _boss;
  // The handler captures this, so the controller must stay at its address for as long as it is
  // subscribed.
  Subscriptions _subscriptions;
};

/// Adventure: a group that stands waiting on each stage, a boss on every tenth, and sometimes a place to heal
/// halfway between two bosses.
class AdventureCharacterSpawnController final : public ICharacterSpawnController, public IHeroSpawn {
 public:
  AdventureCharacterSpawnController(Level::ILevelController& level, WorldState::IWorldStateProxyController& world,
                                    EnemySpawner& enemies, IAutoPlayCharacterFactory& heroes,
                                    Common::Character::ICharacterDataStorage& roster, ICharacterStorage& characters,
                                    PlayerSpawnView& playerSpawn,
                                    StageReward::IStageRewardSpawnController& stageRewards, Random& random);

  // No total is known in advance, since the size of a group is drawn when its stage begins.
  int EnemiesCount() const override { return 0; }
  std::optional<Common::Character::ECharacterType> CharacterType() const override { return _lastBoss; }

 private:
  void StartAdventure();
  void StartStage();
  void ReturnHeroToStart();
  // Not a plain query: it may use up a random draw, so StartStage calls it once and acts on that
  // answer.
  bool DrawHealStage();
  void SpawnEnemies();

  Level::ILevelController& _level;
  EnemySpawner& _enemies;
  IAutoPlayCharacterFactory& _heroes;
  Common::Character::ICharacterDataStorage& _roster;
  ICharacterStorage& _characters;
  PlayerSpawnView& _playerSpawn;
  StageReward::IStageRewardSpawnController& _stageRewards;
  Random& _random;
  // Keeps its value through the stages between two bosses and is replaced at the next boss stage.
  // StartAdventure clears it.
  std::optional<Common::Character::ECharacterType> _lastBoss;
  Subscriptions _subscriptions;
};

/// The duel: the hero and one opponent of any class, its own included.
class HeroCharacterSpawnController final : public ICharacterSpawnController, public IHeroSpawn {
 public:
  HeroCharacterSpawnController(WorldState::IWorldStateProxyController& world, IAutoPlayCharacterFactory& heroes,
                               CharacterSpawnView& view, Common::Character::ICharacterDataStorage& roster,
                               Common::DataProviders::ICharacterRoleDataProvider& roles, Random& random);

  // Turns to 1 as soon as the opponent is picked, before it is in the scene, and stays 1 after its
  // death.
  int EnemiesCount() const override { return _opponent ? 1 : 0; }
  std::optional<Common::Character::ECharacterType> CharacterType() const override { return _opponent; }

 private:
  void StartDuel();
  void SpawnOpponent();

  IAutoPlayCharacterFactory& _heroes;
  CharacterSpawnView& _view;
  Common::Character::ICharacterDataStorage& _roster;
  Common::DataProviders::ICharacterRoleDataProvider& _roles;
  Random& _random;
  // Picked in StartDuel and required by SpawnOpponent, so StartGame has to come before PlayNotify.
  std::optional<Common::Character::ECharacterType> _opponent;
  Subscriptions _subscriptions;
};

}
