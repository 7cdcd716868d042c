#pragma once

#include "platform/core/enum_names.h"

namespace Game::Skills::inline Enums {

/// Where the skill card was opened from, which decides what closing it does.
NAMED_ENUM(ESkillInfoType, HeroInfo, Play);

}
