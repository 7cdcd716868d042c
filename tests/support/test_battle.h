#pragma once

#include <vector>

#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators_enums.h"
#include "support/test_game.h"

struct BattleSetup {
  Common::Mediators::ESceneType Scene = Common::Mediators::ESceneType::Classic;
  Common::Character::ECharacterType Hero = Common::Character::ECharacterType::Warrior;
  int Chapter = 1;
};

/// The real game, put straight into a battle.
class TestBattle : public TestGame {
 public:
  /// Loads the scene. The hero exists, and the loading overlay is still up.
  void Enter(BattleSetup setup = {});
  /// Enters and runs until the whole first wave is engaged. Nobody has attacked yet, and all are calm.
  void EnterCalmFight(BattleSetup setup = {});

  /// Stops a fighter's attacks and skills, and takes its regeneration, armour, evasion and critical hits away, so
  /// that only what the test does changes its numbers.
  void Calm(Game::Characters::ICharacter& fighter);
  void Kill(Game::Characters::ICharacter& fighter);

  Game::Characters::ICharacterStorage& Fighters() { return Get<Game::Characters::ICharacterStorage>(); }
  Game::Characters::ICharacter& Hero() { return *Fighters().Player(); }
  /// Those that are registered, dead or alive, in order of creation.
  std::vector<Game::Characters::ICharacter*> Enemies();
  Game::Characters::ICharacter& Enemy(int index = 0) { return *Enemies().at(index); }
  Game::WorldState::EWorldState Phase() { return Get<Game::WorldState::IWorldStateProxyController>().CurrentState(); }
};

/// Sets a fighter's health and its maximum alike.
void SetFullHealth(Game::Characters::ICharacter& fighter, float health);
float HealthOf(const Game::Characters::ICharacter& fighter);
