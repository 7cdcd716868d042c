/*
 * Holds the input switches of the registered fighters, with a lock and an unlock for each. Two
 * locks followed by one unlock leave the input allowed, so systems that lock the same fighter can
 * release each other's locks.
 */
#pragma once

#include <unordered_map>

#include "battle/characters/characters.h"
#include "battle/input_player/input_player.h"

namespace Game::InputPlayer::inline Controllers {

/// Keeps the three input switches of every fighter for as long as it is registered.
class InputBlockController final : public IInputBlockController {
 public:
  explicit InputBlockController(Characters::ICharacterStorage& characters);

  bool GetTapInputState(const Characters::ICharacter& character) const override;
  bool GetSkillInputState(const Characters::ICharacter& character) const override;
  bool GetAutoAttackState(const Characters::ICharacter& character) const override;
  void LockTapInput(Characters::ICharacter& character) override { Set(character, &Switches::Tap, false); }
  void UnlockTapInput(Characters::ICharacter& character) override { Set(character, &Switches::Tap, true); }
  void LockSkillInput(Characters::ICharacter& character) override { Set(character, &Switches::Skill, false); }
  void UnlockSkillInput(Characters::ICharacter& character) override { Set(character, &Switches::Skill, true); }
  void LockAutoAttack(Characters::ICharacter& character) override { SetAutoAttack(character, false); }
  void UnlockAutoAttack(Characters::ICharacter& character) override { SetAutoAttack(character, true); }

 private:
  // True means allowed, so a new fighter starts with nothing locked.
  struct Switches {
    bool Tap = true;
    bool Skill = true;
    bool AutoAttack = true;
  };

  // False for an unregistered fighter too, so the result alone cannot tell it from a locked one.
  bool Get(const Characters::ICharacter& character, bool Switches::*which) const;
  /// False for a fighter that is not registered.
  bool Set(const Characters::ICharacter& character, bool Switches::*which, bool allowed);
  // The other two switches call Set directly, as they have no event to raise.
  void SetAutoAttack(Characters::ICharacter& character, bool allowed);

  // Keyed by the fighter's address; the map does not keep the fighter alive.
  std::unordered_map<const Characters::ICharacter*, Switches> _switches;
  Subscriptions _subscriptions;
};

}
