/*
 * Lists the looks among which an arena is picked at random.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::Platforms::inline Enums {

NAMED_ENUM(EAreaType, Classic, Sand, Winter);

}
