/*
 * Names the buttons that a click event can carry.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::InputPlayer::inline Enums {

NAMED_ENUM(EInputButton, Attack, TestSpendHp, Pause, AddResource, AddHp);

}
