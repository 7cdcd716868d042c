/*
 * Lists the kinds of game as an enum with readable names.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::GameMode::inline Enums {

NAMED_ENUM(EGameType, Classic, HeroVsHero, Adventure);

}
