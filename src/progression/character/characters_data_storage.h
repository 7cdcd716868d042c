/*
 * Declares the hero roster store, whose bought list and selection share one record in the
 * RecordStorage base. Purchases and selections go through checks first, and a refused request
 * returns without changing the record or raising an event.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_storage/record_storage.h"
#include "progression/character/character_initialize.h"

namespace Common::Character::inline Controllers {

/// Keeps the heroes that the player has bought, and the one that is selected.
class CharactersDataStorage final : public ICharacterDataStorage,
                                    public ICharacterDataStorageInitialize,
                                    public DataStorage::RecordStorage<CharacterStoreData> {
 public:
  CharactersDataStorage(Currency::ICurrencyStorage& currencies, DataProviders::ICharacterDataProvider& characters);

  ECharacterType SelectedCharacter() const override { return Record().SelectedCharacter; }
  bool HaveCurrencyForBuy(ECharacterType type) const override;
  bool IsBought(ECharacterType type) const override;
  void BuyCharacter(ECharacterType type) override;
  void SelectCharacter(ECharacterType type) override;

  bool HasData() const override { return HasRecord(); }
  // Takes its argument by value because, with no record yet, it is moved in whole as the first
  // one.
  void SetupDefaultValues(CharacterStoreData characterStoreData) override;

 private:
  Currency::ICurrencyStorage& _currencies;
  DataProviders::ICharacterDataProvider& _characters;
};

}
