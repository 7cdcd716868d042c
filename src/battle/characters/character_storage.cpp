/*
 * Keeps the registered fighters and, apart from them, the enemies that have been made available as
 * targets. Each change updates its list first and then raises its event, so listeners see the new
 * state.
 */
#include "battle/characters/character_storage.h"

#include <algorithm>

namespace Game::Characters::inline Controllers {

// The first registered fighter that is not an enemy, dead or alive; null when there is none.
ICharacter* CharacterStorage::Player() const {
  const auto found = std::ranges::find_if_not(_characters, &ICharacter::IsEnemy);
  return found == _characters.end() ? nullptr : *found;
}

void CharacterStorage::AddCharacter(ICharacter& character) {
  _characters.push_back(&character);
  OnCharacterAdd.Raise(character);
}

void CharacterStorage::RemoveCharacter(ICharacter& character) {
  // Erased before the event, because CharacterWaveController counts the fighters left when it
  // hears of the removal.
  std::erase(_characters, &character);
  OnCharacterRemoved.Raise(character);
}

ICharacter* CharacterStorage::GetCharacterBySceneObject(const SceneObject& object) const {
  for (ICharacter* character : _characters) {
    if (&character->CharacterView()->Object() == &object) return character;
  }
  return nullptr;
}

ICharacter* CharacterStorage::GetNearestAvailableEnemy(Vector3 playerPosition) const {
  const std::vector<ICharacter*> enemies = AvailableEnemies();
  if (enemies.empty()) return nullptr;
  return std::ranges::min(enemies, {},
                          [&](ICharacter* enemy) { return glm::distance(playerPosition, enemy->Position()); });
}

// Filters a copy. An enemy that has died but is not yet withdrawn stays in the stored list, and so
// in the count that OnAvailableCountChange reports.
std::vector<ICharacter*> CharacterStorage::AvailableEnemies() const {
  std::vector<ICharacter*> alive = _availableEnemies;
  std::erase_if(alive, [](ICharacter* enemy) { return !enemy->IsAlive(); });
  return alive;
}

void CharacterStorage::AddAvailable(ICharacter& character) {
  _availableEnemies.push_back(&character);
  OnAvailableCountChange.Raise(static_cast<int>(_availableEnemies.size()));
}

void CharacterStorage::RemoveAvailable(ICharacter& character) {
  std::erase(_availableEnemies, &character);
  OnAvailableCountChange.Raise(static_cast<int>(_availableEnemies.size()));
}

bool CharacterStorage::IsAvailable(const ICharacter& character) const {
  return character.IsAlive() && std::ranges::count(_availableEnemies, &character) > 0;
}

}
