#pragma once

#include "platform/core/enum_names.h"

namespace Game::DamageText::inline Enums {

/// The style of a floating text.
NAMED_ENUM(EDamageType, Default, Critical, Miss, Heal);

}
