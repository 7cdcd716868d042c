/*
 * Binds the hero's control in two sets, where the larger is the Adventure set plus the controller
 * for walking.
 */
#include "battle/player/player_installers.h"

#include "battle/player/player_action_handler.h"
#include "battle/player/player_attack_controller.h"
#include "battle/player/player_auto_attack_controller.h"
#include "battle/player/player_health_bar_controller.h"
#include "battle/player/player_move_controller.h"
#include "battle/player/player_target_finder_controller.h"
#include "platform/scene/scene.h"

namespace Game::Player::inline Installers {

void AdventurePlayerInstaller::Install(Container& container) const {
  // The colours and both views are what the controllers below take in their constructors.
  container.BindValue(Resources);
  BindFromTemplate(container, Bars);
  BindFromTemplate(container, AttackButton);
  container.Bind<PlayerAttackController>();
  container.Bind<PlayerAutoAttackController>();
  container.Bind<PlayerHealthBarController>();
  container.Bind<PlayerHealthBarDisplayController>();
  container.Bind<PlayerTargetFinderController>();
  container.Bind<PlayerActionHandler>();
}

void PlayerInstaller::Install(Container& container) const {
  // Installing the smaller set keeps the shared bindings in one place, so a controller added there
  // reaches every mode.
  container.Install(AdventurePlayerInstaller{Resources, Bars, AttackButton});
  container.Bind<PlayerMoveController>();
}

}
