#pragma once

#include "platform/core/enum_names.h"

namespace Game::ResultChest::inline Enums {

/// How a chapter hands out its extra loot: from a chest on the road, or from the last enemy.
NAMED_ENUM(EChestAction, Chest, Drop);

}
