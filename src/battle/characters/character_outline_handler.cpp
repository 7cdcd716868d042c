/*
 * Follows the target changes of each non-enemy fighter from the moment it is registered, and moves
 * the outline from the old target to the new one.
 */
#include "battle/characters/character_outline_handler.h"

#include "platform/scene/contour.h"

namespace Game::Characters::inline Controllers {
namespace {

constexpr float TargetOutlineWidth = 2.5f;

void SetOutlineWidth(const ICharacter* character, float width) {
  if (character && character->CharacterView()) character->CharacterView()->Contour.SetOutlineWidth(width);
}

}

CharacterOutlineHandler::CharacterOutlineHandler(ICharacterStorage& characters) {
  _subscriptions += characters.OnCharacterAdd.Subscribe([this](ICharacter& added) {
    if (added.IsEnemy()) return;
    _subscriptions += added.OnChangeTarget.Subscribe([](ICharacter* oldTarget, ICharacter* newTarget) {
      // Cleared first, so that a target replaced by itself ends up outlined.
      SetOutlineWidth(oldTarget, 0);
      SetOutlineWidth(newTarget, TargetOutlineWidth);
    });
  });
}

}
