/*
 * Declares the start-up step that fills the character stores through their set-up interfaces, so
 * it does not depend on the classes behind them. Control comes in through the pre-initialize
 * interface: Initialize drives the private steps and then has the parameter tables built. The
 * stores are held by reference and must outlive the controller.
 */
#pragma once

#include "frame/data_providers/character_data.h"
#include "frame/mediators/mediators.h"
#include "progression/character/character_initialize.h"
#include "progression/item/item.h"

namespace Common::Character::inline Controllers {

/// Readies the roster, the equipment, the loadouts and the parameter tables when the game starts.
class CharacterInitializeController final : public ICharacterInitialize, public Mediators::IPreInitialize {
 public:
  // Only keeps the references; no store is touched before Initialize.
  CharacterInitializeController(ICharacterDataStorageInitialize& roster,
                                DataProviders::ICharacterDataProvider& characters, ICharacterParamsInitialize& params,
                                ICharacterItemsModelInitialize& equipment, ICharacterItemsInitialize& savedEquipment,
                                Item::IItemGeneratorController& generator,
                                ICharacterSkillDataStorageInitialize& loadouts,
                                DataProviders::ICharacterRoleDataProvider& roles);

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  // Run in the order they are declared; none checks whether it ran before, as Initialize does
  // that.
  void SetupRoster();
  void SetupEquipment();
  void SetupLoadouts();

  ICharacterDataStorageInitialize& _roster;
  DataProviders::ICharacterDataProvider& _characters;
  ICharacterParamsInitialize& _params;
  ICharacterItemsModelInitialize& _equipment;
  ICharacterItemsInitialize& _savedEquipment;
  Item::IItemGeneratorController& _generator;
  ICharacterSkillDataStorageInitialize& _loadouts;
  DataProviders::ICharacterRoleDataProvider& _roles;
  bool _isInitialized = false;
};

}
