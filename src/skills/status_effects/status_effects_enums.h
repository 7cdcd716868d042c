/*
 * Sorts status effects into two kinds, which decide the icon's cell colour.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::StatusEffects::inline Enums {

NAMED_ENUM(EStatusEffectType, Buff, Debuff);

}
