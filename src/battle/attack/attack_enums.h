#pragma once

#include "platform/core/enum_names.h"

namespace Game::Attack::inline Enums {

/// What kind of attack a hit came from.
NAMED_ENUM(EAttackDirection, Tap, Auto, Skill, Aoe);

}
