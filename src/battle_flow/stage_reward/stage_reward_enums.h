/*
 * Names the kinds of stage reward, which serve as keys for templates and stored objects.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::StageReward::inline Enums {

NAMED_ENUM(EStageRewardType, Heal, Box);

}
