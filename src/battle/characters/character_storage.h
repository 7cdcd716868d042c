/*
 * Declares a storage of two separate lists of pointers, in which leaving one list does not mean
 * leaving the other.
 */
#pragma once

#include "battle/characters/characters.h"

namespace Game::Characters::inline Controllers {

/// The registry of the scene's fighters. They belong to the factory that made them.
class CharacterStorage final : public ICharacterStorage {
 public:
  ICharacter* Player() const override;
  // A view of the live list, so adding or removing a fighter while looping over it invalidates the
  // loop.
  const std::vector<ICharacter*>& AllCharacters() const override { return _characters; }
  void AddCharacter(ICharacter& character) override;
  void RemoveCharacter(ICharacter& character) override;
  ICharacter* GetCharacterBySceneObject(const SceneObject& object) const override;
  ICharacter* GetNearestAvailableEnemy(Vector3 playerPosition) const override;
  std::vector<ICharacter*> AvailableEnemies() const override;
  void AddAvailable(ICharacter& character) override;
  void RemoveAvailable(ICharacter& character) override;
  bool IsAvailable(const ICharacter& character) const override;

 private:
  std::vector<ICharacter*> _characters;
  // Filled by AddAvailable alone; registering an enemy does not put it here.
  std::vector<ICharacter*> _availableEnemies;
};

}
