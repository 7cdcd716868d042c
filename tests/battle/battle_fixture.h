/*
 * Gives the battle tests short names for the game's types and for the services they drive. A test
 * reaches the running battle through `TestBattle`, and the accessors here fetch the services from
 * it on each call.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/attack/attack.h"
#include "battle/input_player/input_player.h"
#include "battle/param/param.h"
#include "battle/state_machine/state_machine.h"
#include "support/test_battle.h"

namespace BattleTests {

using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;
using Common::Mediators::ESceneType;
using Game::Attack::EAttackDirection;
using Game::Characters::ICharacter;
using Game::DamageText::EDamageType;
using Game::Systems::AI::StateMachine::ECharacterState;
using Game::WorldState::EWorldState;

struct BattleFixture : testing::Test, TestBattle {
  auto& Hits() { return Get<Game::Attack::ITakeDamageController>(); }
  auto& Attacks() { return Get<Game::Attack::IAttackController>(); }
  auto& Modifiers() { return Get<Game::Param::IModifiersStorage>(); }
  auto& Locks() { return Get<Game::InputPlayer::IInputBlockController>(); }
  // The machine that is found is dereferenced at once, so the fighter must have one in the
  // storage.
  auto& MachineOf(const ICharacter& fighter) {
    return *Get<Game::Systems::AI::StateMachine::IStateMachineStorage>().GetMachineByCharacter(fighter);
  }
};

/// Two frames.
inline constexpr float FrameSlack = 0.035f;

}
