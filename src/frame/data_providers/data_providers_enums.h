#pragma once

#include "platform/core/enum_names.h"

namespace Common::DataProviders::inline Enums {

/// The terms of a battle's pay: each amount is its guaranteed part plus the kills times its part per kill.
NAMED_ENUM(EResultReward, SoftForKill, HardForKill, ExpForKill, GuaranteedSoft, GuaranteedExp, GuaranteedHard);

/// Selects the picture of a loot box.
NAMED_ENUM(ELootBoxType, Small, Medium, Big, Biggest);

/// The battle toggles that open with the chapters.
NAMED_ENUM(EGameToggleType, AutoPlay, GameSpeed);

}
