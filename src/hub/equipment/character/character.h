#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/character/character_enums.h"
#include "progression/character/character_view.h"

namespace Meta::Character::inline Interfaces {

/// Browsing, buying and selecting heroes.
struct ICharacterSystem : Interface {
  /// The player has browsed to this hero.
  Event<Common::Character::ECharacterType> OnCharacterSwap;
  /// The player is being sent to the shop in order to afford this hero.
  Event<Common::Character::ECharacterType> OnSwitchToShop;

  /// The hero on show: the browsed one on the hero screen, and the selected one everywhere else.
  virtual Common::Character::ECharacterType ShownCharacter() const = 0;
};

/// The models of the heroes, of which at most one is shown.
struct ITemplateStorage : Interface {
  /// Null for a character without a model.
  virtual Common::Character::CharacterView* CharacterView(Common::Character::ECharacterType type) const = 0;
  virtual void AddTemplate(Common::Character::ECharacterType type, Common::Character::CharacterView& view) = 0;
  /// Shows that hero's model, at rest, and hides the others.
  virtual void ShowSelectedCharacter(Common::Character::ECharacterType type) = 0;
  virtual void HideCharacters() = 0;
};

struct ITemplateFactory : Interface {
  /// Makes the models, and returns their heroes in the order in which they are browsed.
  virtual std::vector<Common::Character::ECharacterType> CreateHeroes() = 0;
};

struct ICharactersDisplayController : Interface {};
struct ICharacterRotateController : Interface {};
struct ICharacterSkillSelectorController : Interface {};

}
