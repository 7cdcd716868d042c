/*
 * Names the animation states that a fighter's machine can be in.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::Systems::AI::StateMachine::inline Enums {

NAMED_ENUM(ECharacterState, Walk, Idle, Attack, TakeDamage, Die, Win, SkillAttack, SkillRoll, Respawn);

}
