/*
 * Turns a click on the field's button into a choice of target, provided that a fight is on and the
 * living hero's tap input is allowed.
 */
#include "battle/player/player_attack_controller.h"

namespace Game::Player::inline Controllers {

PlayerAttackController::PlayerAttackController(PlayerAttackCanvasView& view, Characters::ICharacterStorage& characters,
                                               WorldState::IWorldStateProxyController& world,
                                               InputPlayer::IInputBlockController& locks,
                                               Systems::RaycastSystem::IRaycastController& raycast) {
  // The handler keeps references to these four services, so they must outlive the subscription.
  _subscriptions += view.Button.OnClick.Subscribe([&characters, &world, &locks, &raycast] {
    if (world.CurrentState() != WorldState::EWorldState::Battle) return;
    Characters::ICharacter* hero = characters.LivingPlayer();
    if (hero && locks.GetTapInputState(*hero)) hero->SetTarget(raycast.Raycast());
  });
}

}
