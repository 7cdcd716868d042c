/*
 * Decides, for each game mode, when the hero and its enemies appear. Each controller subscribes to
 * the world state in its constructor and does its work when a phase is announced: StartGame brings
 * the hero, and a later phase brings the enemies, except that an Adventure also fills its first
 * stage at StartGame. EnemySpawner draws and places groups and bosses, while the hero and a duel's
 * opponent come from the auto-play factory. What was drawn is kept in the controller, where
 * EnemiesCount and CharacterType read it.
 */
#include "battle/characters/character_spawn_controllers.h"

#include <numeric>

namespace Game::Characters::inline Controllers {

using Systems::AI::StateMachine::ECharacterState;
using WorldState::EWorldState;

namespace {

constexpr int OrdinaryWaveSize = 3;
/// A stage that may heal does so on 5 of these 11 draws.
constexpr int HealDraws = 11;
constexpr int FirstHealingDraw = 6;

// The hero starts in the Walk state in each mode. A null parent puts it straight into the scene.
void SpawnHero(IAutoPlayCharacterFactory& heroes, const Common::Character::ICharacterDataStorage& roster,
               SceneObject* parent) {
  heroes.Create(roster.SelectedCharacter(), parent, ECharacterTeam::Player, NoRotation, ECharacterState::Walk);
}

}

DefaultCharacterSpawnController::DefaultCharacterSpawnController(
    Level::ILevelController& level, WorldState::IWorldStateProxyController& world, EnemySpawner& enemies,
    IAutoPlayCharacterFactory& heroes, Common::Character::ICharacterDataStorage& roster,
    Common::Currency::ICurrencyStorage& currencies, const Level::LevelBossesSettings& bosses)
    : _level(level), _enemies(enemies), _heroes(heroes), _roster(roster), _currencies(currencies), _bosses(bosses) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::StartGame) StartChapter();
    if (phase == EWorldState::PlayNotify) SpawnWave();
  });
}

// The total of the whole chapter, not of what is left: with five ordinary waves it is 5 * 3 = 15,
// and it does not fall as enemies die.
int DefaultCharacterSpawnController::EnemiesCount() const {
  return std::accumulate(_enemiesCount.begin(), _enemiesCount.end(), 0);
}

// All group sizes are settled here, before the first wave, so that EnemiesCount can give the
// chapter's total from the start. In a boss chapter with draws of 2, 3, 1 and 3 it is 9 + 1 = 10.
void DefaultCharacterSpawnController::StartChapter() {
  _enemiesCount.fill(OrdinaryWaveSize);
  if (_bosses.IsBossChapter(_currencies.GetCurrency(Common::Currency::ECurrencyType::Stage))) {
    for (int wave = 0; wave < Level::WavesPerChapter - 1; ++wave) _enemiesCount[wave] = _enemies.DrawGroupSize();
    _enemiesCount.back() = 1;
    _boss = _enemies.DrawBoss();
  }
  SpawnHero(_heroes, _roster, nullptr);
}

void DefaultCharacterSpawnController::SpawnWave() {
  // Waves count from 0 here, so with five waves the boss comes at wave 4. For a group, a wave
  // outside the array makes at() throw.
  const int wave = _level.LevelWave();
  if (_boss && wave == Level::WavesPerChapter - 1) {
    _enemies.SpawnBoss(*_boss, ECharacterState::Walk);
  } else {
    _enemies.SpawnGroup(_enemiesCount.at(wave), ECharacterState::Walk);
  }
}

AdventureCharacterSpawnController::AdventureCharacterSpawnController(
    Level::ILevelController& level, WorldState::IWorldStateProxyController& world, EnemySpawner& enemies,
    IAutoPlayCharacterFactory& heroes, Common::Character::ICharacterDataStorage& roster, ICharacterStorage& characters,
    PlayerSpawnView& playerSpawn, StageReward::IStageRewardSpawnController& stageRewards, Random& random)
    : _level(level),
      _enemies(enemies),
      _heroes(heroes),
      _roster(roster),
      _characters(characters),
      _playerSpawn(playerSpawn),
      _stageRewards(stageRewards),
      _random(random) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::StartGame) StartAdventure();
    if (phase == EWorldState::StartStage) StartStage();
  });
}

void AdventureCharacterSpawnController::StartAdventure() {
  // The hero has to exist before ReturnHeroToStart, which looks it up in the storage.
  SpawnHero(_heroes, _roster, &_playerSpawn.PlayerSpawnPoint);
  ReturnHeroToStart();
  SpawnEnemies();
  _lastBoss.reset();
}

void AdventureCharacterSpawnController::StartStage() {
  ReturnHeroToStart();
  if (DrawHealStage()) {
    _stageRewards.CreateRewardStage(StageReward::EStageRewardType::Heal);
  } else {
    SpawnEnemies();
  }
}

// Needs a registered hero, since the result of Player() is used unchecked. The hero is a child of
// the spawn point, so a local position of zero is the spawn point itself.
void AdventureCharacterSpawnController::ReturnHeroToStart() {
  SceneObject& hero = _characters.Player()->CharacterView()->Object();
  hero.SetLocalPosition(Vector3(0));
  hero.SetRotation(NoRotation);
}

bool AdventureCharacterSpawnController::DrawHealStage() {
  const int stage = _level.LevelWave();
  // Leaving before the draw means that such a stage does not advance the random sequence.
  if (!Level::DrawsForHeal(stage)) return false;
  // A boss's stage draws too, though a boss is never replaced by a heal.
  const bool drawsHeal = _random.Range(0, HealDraws) >= FirstHealingDraw;
  return drawsHeal && Level::CanBeHealStage(stage);
}

void AdventureCharacterSpawnController::SpawnEnemies() {
  if (Level::IsBossStage(_level.LevelWave())) {
    // Remembered beyond the spawn, because CharacterType goes on reporting this boss during the
    // stages after it.
    _lastBoss = _enemies.DrawBoss();
    _enemies.SpawnBoss(*_lastBoss, ECharacterState::Idle);
  } else {
    _enemies.SpawnGroup(_enemies.DrawGroupSize(), ECharacterState::Idle);
  }
}

HeroCharacterSpawnController::HeroCharacterSpawnController(WorldState::IWorldStateProxyController& world,
                                                           IAutoPlayCharacterFactory& heroes, CharacterSpawnView& view,
                                                           Common::Character::ICharacterDataStorage& roster,
                                                           Common::DataProviders::ICharacterRoleDataProvider& roles,
                                                           Random& random)
    : _heroes(heroes), _view(view), _roster(roster), _roles(roles), _random(random) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::StartGame) StartDuel();
    if (phase == EWorldState::PlayNotify) SpawnOpponent();
  });
}

// The opponent is picked now though it enters at PlayNotify, so that its type and the count of 1
// are known in between.
void HeroCharacterSpawnController::StartDuel() {
  _opponent = _random.Pick(_roles.Heroes());
  SpawnHero(_heroes, _roster, nullptr);
}

void HeroCharacterSpawnController::SpawnOpponent() {
  // The opponent comes from the same factory as the hero, so it gets an auto-play executor too.
  // The call throws if no opponent has been picked or if the view has no set of exactly one point.
  _heroes.Create(_opponent.value(), _view.SpawnPoints(1).at(0), ECharacterTeam::Enemy, FacingTheHero(),
                 ECharacterState::Walk);
}

}
