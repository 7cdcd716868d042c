#pragma once

#include "platform/core/enum_names.h"

namespace Game::Portal::inline Enums {

/// The blue portal leads to the next stage, the purple one out of the adventure.
NAMED_ENUM(EPortalType, Blue, Purple);

/// Where a portal stands: alone after the first stage, then as the exit or the way on.
NAMED_ENUM(EPortalSpawnPosition, Single, Exit, Next);

}
