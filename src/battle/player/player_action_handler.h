#pragma once

#include "battle/player/player.h"

namespace Game::Player::inline Controllers {

/// Relays the skills that the player used by hand.
class PlayerActionHandler final : public IPlayerActionHandler {
 public:
  void UseSkill(Common::Skill::ESkillType skillType, Characters::ICharacter& character) override {
    OnPlayerUseSkill.Raise(skillType, character);
  }
};

}
