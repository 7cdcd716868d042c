#pragma once

#include <optional>
#include <vector>

#include "battle/characters/character.h"
#include "battle/state_machine/state_machine_enums.h"
#include "platform/scene/scene_object.h"

namespace Game::Characters::inline Interfaces {

/// The fighters of the scene, and which enemies are available: engaged with the hero, and so open to attack.
struct ICharacterStorage : Interface {
  /// The length of the engaged list, counting the dead that have not been removed yet.
  Event<int> OnAvailableCountChange;
  Event<ICharacter&> OnCharacterAdd;
  Event<ICharacter&> OnCharacterRemoved;

  /// The hero, dead or alive; null until the battle starts.
  virtual ICharacter* Player() const = 0;
  /// The list itself, in order of registration. An enemy stays in it until its death animation has ended.
  virtual const std::vector<ICharacter*>& AllCharacters() const = 0;
  virtual void AddCharacter(ICharacter& character) = 0;
  virtual void RemoveCharacter(ICharacter& character) = 0;
  virtual ICharacter* GetCharacterBySceneObject(const SceneObject& object) const = 0;
  virtual ICharacter* GetNearestAvailableEnemy(Vector3 playerPosition) const = 0;
  /// The engaged enemies that are alive, in order of engagement.
  virtual std::vector<ICharacter*> AvailableEnemies() const = 0;
  virtual void AddAvailable(ICharacter& character) = 0;
  virtual void RemoveAvailable(ICharacter& character) = 0;
  virtual bool IsAvailable(const ICharacter& character) const = 0;

  ICharacter* LivingPlayer() const { return Player() && Player()->IsAlive() ? Player() : nullptr; }
};

/// Builds a complete fighter and registers it.
struct ICharacterFactory : Interface {
  virtual ICharacter& Create(Common::Character::ECharacterType type, SceneObject* parent, ECharacterTeam team,
                             Quaternion rotation, Systems::AI::StateMachine::ECharacterState defaultState) = 0;
};

/// Builds a fighter whose skills the automatic player uses.
struct IAutoPlayCharacterFactory : Interface {
  virtual ICharacter& Create(Common::Character::ECharacterType type, SceneObject* parent, ECharacterTeam team,
                             Quaternion rotation, Systems::AI::StateMachine::ECharacterState defaultState) = 0;
};

struct ICharacterTemplatesCleaner : Interface {
  virtual void AddCharacter(Common::Character::CharacterView& characterView) = 0;
};

struct ICharacterSpawnController : Interface {
  /// The enemies of the whole battle; 0 in Adventure, which has no end.
  virtual int EnemiesCount() const = 0;
};

struct IHeroSpawn : Interface {
  /// The battle's special opponent: its boss or the enemy hero.
  virtual std::optional<Common::Character::ECharacterType> CharacterType() const = 0;
};

struct ICharacterWaveController : Interface {
  /// Engages an enemy that has reached the hero.
  virtual void AddAvailable(ICharacter& character) = 0;
};

struct ICharacterOutlineHandler : Interface {};

}
