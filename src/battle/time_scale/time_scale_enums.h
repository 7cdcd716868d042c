#pragma once

#include "platform/core/enum_names.h"

namespace Game::TimeScale::inline Enums {

/// Who changed the game speed.
NAMED_ENUM(ETimeScaleDirection, MultiplyToggle, Others);

}
