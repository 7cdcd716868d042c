/*
 * Handles buying and selecting heroes against a saved record, with prices from the character
 * configuration and payment through the currency store. At start-up the defaults either become the
 * record or mend one whose selected hero can no longer be used.
 */
#include "progression/character/characters_data_storage.h"

#include <utility>

#include "platform/core/lists.h"

namespace Common::Character::inline Controllers {

CharactersDataStorage::CharactersDataStorage(Currency::ICurrencyStorage& currencies,
                                             DataProviders::ICharacterDataProvider& characters)
    : RecordStorage("CharactersDataStorage"), _currencies(currencies), _characters(characters) {}

bool CharactersDataStorage::HaveCurrencyForBuy(ECharacterType type) const {
  const auto* hero = _characters.GetCharacterData(type);
  // A type without configured data counts as unaffordable, which is why BuyCharacter can use its
  // hero pointer without a null check.
  return hero && _currencies.HaveCurrencyForCost(hero->CurrencyType, hero->Price);
}

bool CharactersDataStorage::IsBought(ECharacterType type) const { return Contains(Record().BoughtCharacters, type); }

void CharactersDataStorage::BuyCharacter(ECharacterType type) {
  if (IsBought(type) || !HaveCurrencyForBuy(type)) return;

  const auto* hero = _characters.GetCharacterData(type);
  _currencies.SpendCurrency(hero->CurrencyType, hero->Price);
  Record().BoughtCharacters.push_back(type);
  OnCharacterBuy.Raise(type);
  Save();
}

void CharactersDataStorage::SelectCharacter(ECharacterType type) {
  if (!IsBought(type)) return;

  Record().SelectedCharacter = type;
  Save();
  OnCharacterSelect.Raise(type);
}

void CharactersDataStorage::SetupDefaultValues(CharacterStoreData characterStoreData) {
  if (!HasRecord()) {
    Adopt(std::move(characterStoreData));
    return;
  }

  const auto* selected = _characters.GetCharacterData(SelectedCharacter());
  // The saved selection stands only if the hero is still configured, is not an enemy and has been
  // bought.
  if (selected && selected->Team != Game::Characters::ECharacterTeam::Enemy && IsBought(SelectedCharacter())) return;

  for (const ECharacterType hero : characterStoreData.BoughtCharacters) {
    // Adds what is missing and keeps earlier purchases: bought A with defaults A and B becomes A
    // and B.
    if (!IsBought(hero)) Record().BoughtCharacters.push_back(hero);
  }
  Record().SelectedCharacter = characterStoreData.SelectedCharacter;
}

}
