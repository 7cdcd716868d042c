/*
 * Gives a fighter its switches when it joins the character storage and drops them when it leaves.
 * The getters and locks share Get and Set, which pick the switch through a member pointer.
 */
#include "battle/input_player/input_block_controller.h"

namespace Game::InputPlayer::inline Controllers {

using Characters::ICharacter;

InputBlockController::InputBlockController(Characters::ICharacterStorage& characters) {
  // Adding a fighter that is already present turns its switches back on.
  _subscriptions += characters.OnCharacterAdd.Subscribe([this](ICharacter& added) { _switches[&added] = Switches{}; });
  _subscriptions += characters.OnCharacterRemoved.Subscribe([this](ICharacter& removed) { _switches.erase(&removed); });
}

bool InputBlockController::GetTapInputState(const ICharacter& character) const {
  return Get(character, &Switches::Tap);
}

bool InputBlockController::GetSkillInputState(const ICharacter& character) const {
  return Get(character, &Switches::Skill);
}

bool InputBlockController::GetAutoAttackState(const ICharacter& character) const {
  return Get(character, &Switches::AutoAttack);
}

bool InputBlockController::Get(const ICharacter& character, bool Switches::*which) const {
  const auto found = _switches.find(&character);
  // A fighter without an entry reads as locked, whichever switch is asked for.
  return found != _switches.end() && found->second.*which;
}

bool InputBlockController::Set(const ICharacter& character, bool Switches::*which, bool allowed) {
  const auto found = _switches.find(&character);
  if (found == _switches.end()) return false;
  found->second.*which = allowed;
  return true;
}

void InputBlockController::SetAutoAttack(ICharacter& character, bool allowed) {
  // Raised after the switch is stored, so a listener that asks GetAutoAttackState gets the new
  // value.
  if (Set(character, &Switches::AutoAttack, allowed)) OnAutoAttackInput.Raise(character, allowed);
}

}
