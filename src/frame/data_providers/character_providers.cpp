/*
 * Fills the character, role and multiplier tables from their configs and works out which enemies
 * are open at a given stage. The role lists are rebuilt whole on each update, so a lower stage
 * shrinks them again.
 */
#include "frame/data_providers/character_providers.h"

namespace Common::DataProviders::inline Controllers {

void CharacterDataProvider::LoadTexts() {
  Load(Config::EConfigType::CharactersConfig, _characters);
  Load(Config::EConfigType::CharactersParamsConfig, _params);
}

void CharacterRoleDataProvider::UpdateAvailable(int stage) {
  _availableBosses = AvailableOf(_roles.Bosses, stage);
  _availableDefault = AvailableOf(_roles.Default, stage);
}

// Keeps the order of `enemies`. With first stages 1 and 4, stage 3 yields the first enemy only,
// while stage 4 yields both.
std::vector<Character::ECharacterType> CharacterRoleDataProvider::AvailableOf(
    const std::vector<Character::ECharacterType>& enemies, int stage) const {
  std::vector<Character::ECharacterType> available;
  for (const Character::ECharacterType enemy : enemies) {
    const int* firstStage = _firstStages.Find(enemy);
    if (firstStage && *firstStage <= stage) available.push_back(enemy);
  }
  return available;
}

void CharacterRoleDataProvider::LoadTexts() {
  Load(Config::EConfigType::CharacterRoleConfig, _roles);
  Load(Config::EConfigType::AvailableEnemiesConfig, _firstStages);
}

void EnemiesMultiplyDataProvider::LoadTexts() { Load(Config::EConfigType::EnemiesMultiplyConfig, _multipliers); }

}
