#pragma once

#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/container.h"

namespace App {

/// The wave counter with its banner. It comes before everything else that listens to the battle's phase.
void InstallLevel(Container& scene, Common::GameMode::EGameType gameType);

/// The arena, the loot, the end of the battle, and the windows that open over it.
void InstallBattleFlow(Container& scene, Common::GameMode::EGameType gameType);

}
