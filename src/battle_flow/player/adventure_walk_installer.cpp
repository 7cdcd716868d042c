#include "battle_flow/player/adventure_walk_installer.h"

#include "battle_flow/player/adventure_player_move_controller.h"
#include "battle_flow/player/adventure_player_move_handler.h"

namespace Game::Player::inline Installers {

void AdventureWalkInstaller::Install(Container& container) const {
  // In this order, so that the handler sees in the same frame where the hero has come to.
  container.Bind<AdventurePlayerMoveController>();
  container.Bind<AdventurePlayerMoveHandler>();
}

}
