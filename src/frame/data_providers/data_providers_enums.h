#pragma once

#include "platform/core/enum_names.h"

namespace Common::DataProviders::inline Enums {

/// The battle toggles that open with the chapters.
NAMED_ENUM(EGameToggleType, AutoPlay, GameSpeed);

}
