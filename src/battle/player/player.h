/*
 * Declares the interfaces that the hero's controllers implement, of which only the skill handler
 * has members.
 */
#pragma once

#include "battle/characters/character.h"
#include "progression/skill/skill_enums.h"

namespace Game::Player::inline Interfaces {

/// Tells the automatic player of the skills that the player used by hand.
struct IPlayerActionHandler : Interface {
  Event<Common::Skill::ESkillType, Characters::ICharacter&> OnPlayerUseSkill;

  virtual void UseSkill(Common::Skill::ESkillType skillType, Characters::ICharacter& character) = 0;
};

// These are empty because their controllers work through subscriptions and frame updates, so there
// is nothing to call through them.
struct IPlayerAttackSystem : Interface {};
struct IPlayerAutoAttackController : Interface {};
struct IPlayerMoveController : Interface {};
struct IPlayerTargetFinderController : Interface {};
struct IPlayerHealthBarController : Interface {};
struct IPlayerHealthBarDisplayController : Interface {};

}
