#pragma once

#include "platform/core/enum_names.h"

namespace Game::Characters::inline Enums {

NAMED_ENUM(ECharacterTeam, Player, Enemy);

/// A fighter's animator parameters and the end events of its clips, both known to the animator by these names.
NAMED_ENUM(EAnimationType, Idle, Attack, Walk, TakeDamage, Die, SkillAttack, SkillRoll, EndTrigger, None, Combo,
           Respawn);

}
