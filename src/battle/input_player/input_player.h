#pragma once

#include "battle/characters/character.h"
#include "battle/input_player/input_player_enums.h"

namespace Game::InputPlayer::inline Interfaces {

/// Whether each registered fighter may be given a target, use a skill and attack. Locks are switches, not counters.
struct IInputBlockController : Interface {
  /// The fighter and whether it may attack; raised by every lock and unlock of the automatic attack.
  Event<Characters::ICharacter&, bool> OnAutoAttackInput;

  virtual bool GetTapInputState(const Characters::ICharacter& character) const = 0;
  virtual bool GetSkillInputState(const Characters::ICharacter& character) const = 0;
  virtual bool GetAutoAttackState(const Characters::ICharacter& character) const = 0;
  virtual void LockTapInput(Characters::ICharacter& character) = 0;
  virtual void UnlockTapInput(Characters::ICharacter& character) = 0;
  virtual void LockSkillInput(Characters::ICharacter& character) = 0;
  virtual void UnlockSkillInput(Characters::ICharacter& character) = 0;
  virtual void LockAutoAttack(Characters::ICharacter& character) = 0;
  virtual void UnlockAutoAttack(Characters::ICharacter& character) = 0;
};

/// The battle's keys.
struct IInputController : Interface {
  Event<EInputButton> OnButtonClicked;
};

}
