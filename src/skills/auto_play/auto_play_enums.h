#pragma once

#include "platform/core/enum_names.h"

namespace Game::AutoPlay::inline Enums {

/// The rule by which the automatic player uses a skill.
NAMED_ENUM(EAutoPlayState, Medium, AoeML, Energy, Heal, AoeFull, HealMore);

/// How urgent a skill is. Only Medium and High are ever chosen.
NAMED_ENUM(EAutoPlayStatePriority, None, Low, Medium, High);

}
