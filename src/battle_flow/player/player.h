#pragma once

#include "platform/core/event.h"

namespace Game::Player::inline Interfaces {

/// Moves an adventure on as the hero reaches each place of a stage.
struct IAdventurePlayerMoveHandler : Interface {
  /// The hero has walked up to the stage's enemies.
  Event<> OnBattleBegin;
};

}
