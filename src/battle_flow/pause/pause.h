#pragma once

#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/event.h"

namespace Game::Pause::inline Interfaces {

struct IPauseController : Interface {
  /// The player abandons the battle. Its fighters are still in place.
  Event<Common::GameMode::EGameType> OnGameLeave;
};

struct IPauseButtonController : Interface {};

}
