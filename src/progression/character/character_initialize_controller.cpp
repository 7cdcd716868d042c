/*
 * Prepares the character stores once, in an order that lets the parameters be summed from
 * equipment already rebuilt. Defaults for equipment and loadouts go in only where a store has no
 * data, while the roster is offered at each start and its store decides what to take.
 */
#include "progression/character/character_initialize_controller.h"

#include <utility>

namespace Common::Character::inline Controllers {

CharacterInitializeController::CharacterInitializeController(
    ICharacterDataStorageInitialize& roster, DataProviders::ICharacterDataProvider& characters,
    ICharacterParamsInitialize& params, ICharacterItemsModelInitialize& equipment,
    ICharacterItemsInitialize& savedEquipment, Item::IItemGeneratorController& generator,
    ICharacterSkillDataStorageInitialize& loadouts, DataProviders::ICharacterRoleDataProvider& roles)
    : _roster(roster),
      _characters(characters),
      _params(params),
      _equipment(equipment),
      _savedEquipment(savedEquipment),
      _generator(generator),
      _loadouts(loadouts),
      _roles(roles) {}

void CharacterInitializeController::Initialize() {
  // The flag is set before the work, so a repeated or nested call returns at once.
  if (std::exchange(_isInitialized, true)) return;

  SetupRoster();
  SetupEquipment();
  SetupLoadouts();
  // Last, because the tables include the bonuses of the equipment.
  if (!_params.HasData()) _params.Initialize();
}

void CharacterInitializeController::SetupRoster() {
  CharacterStoreData roster;
  for (const auto& [type, character] : _characters.GetAllCharactersData()) {
    if (character.Price == 0) roster.BoughtCharacters.push_back(type);
  }
  // The first free character is selected; with none free, the record's own default stays.
  if (!roster.BoughtCharacters.empty()) roster.SelectedCharacter = roster.BoughtCharacters.front();
  _roster.SetupDefaultValues(std::move(roster));
}

void CharacterInitializeController::SetupEquipment() {
  if (!_savedEquipment.HasData()) _savedEquipment.SetupDefaultValues();
  // Runs at each start, because only the records are saved and the models must be made from them.
  _equipment.SetupItemModels(Item::RebuildItems(_generator, _savedEquipment.ItemDatas()));
}

void CharacterInitializeController::SetupLoadouts() {
  if (_loadouts.HasData()) return;

  CharacterSkillsTable loadouts;
  // An empty entry means no choice yet, so the configured skills apply.
  for (const ECharacterType hero : _roles.Heroes()) loadouts[hero] = {};
  _loadouts.SetupData(std::move(loadouts));
}

}
