#pragma once

#include "platform/core/enum_names.h"

namespace Game::WorldState::inline Enums {

/// The phases a battle scene goes through.
NAMED_ENUM(EWorldState, StartGame, EndGame, Play, PlayNotify, Battle, BattleWalk, EndWave, Pause, EndLoading,
           SelectPortal, StartStage, SelectReward, EndWalk, Respawn, ChestWalk, Chest, WaitEnd);

}
