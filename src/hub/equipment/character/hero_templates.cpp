/*
 * Creates the hero models in display order, and switches which of them is visible.
 */
#include "hub/equipment/character/hero_templates.h"

#include <algorithm>

#include "platform/core/lists.h"

namespace Meta::Character::inline Controllers {

using Common::Character::ECharacterType;

void TemplateStorage::ShowSelectedCharacter(ECharacterType type) {
  Common::Character::CharacterView* shown = CharacterView(type);
  // A type without a model changes nothing: the model on show stays.
  if (!shown) return;
  shown->Object().SetLocalRotation(NoRotation);
  for (const auto& [hero, model] : _models) model->Object().SetActive(model == shown);
}

void TemplateStorage::HideCharacters() {
  for (const auto& [hero, model] : _models) model->Object().SetActive(false);
}

std::vector<ECharacterType> TemplateFactory::CreateHeroes() {
  const auto& records = _characters.GetAllCharactersData();
  std::vector<ECharacterType> heroes = records.Keys();
  // Each hero that is left has a view, so the loop below can use it without a null check.
  std::erase_if(
      heroes, [this](ECharacterType type) { return !Contains(_roles.Heroes(), type) || !_views.CharacterView(type); });
  // Heroes of equal Order keep the order of the records: A, B, C with 2, 1, 1 become B, C, A.
  std::ranges::stable_sort(heroes, {}, [&](ECharacterType hero) { return records.At(hero).Order; });

  for (const ECharacterType hero : heroes) {
    Common::Character::CharacterView& model = _scene.Instantiate(_views.CharacterView(hero)->Default);
    model.Object().SetActive(false);
    _models.AddTemplate(hero, model);
  }
  return heroes;
}

}
