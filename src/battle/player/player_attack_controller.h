#pragma once

#include "battle/characters/characters.h"
#include "battle/input_player/input_player.h"
#include "battle/player/player.h"
#include "battle/player/player_views.h"
#include "battle/raycast_system/raycast_system.h"
#include "battle/world_state/world_state.h"

namespace Game::Player::inline Controllers {

/// Lets a tap on the field choose the hero's target. The tap itself never attacks.
class PlayerAttackController final : public IPlayerAttackSystem {
 public:
  PlayerAttackController(PlayerAttackCanvasView& view, Characters::ICharacterStorage& characters,
                         WorldState::IWorldStateProxyController& world, InputPlayer::IInputBlockController& locks,
                         Systems::RaycastSystem::IRaycastController& raycast);

 private:
  Subscriptions _subscriptions;
};

}
