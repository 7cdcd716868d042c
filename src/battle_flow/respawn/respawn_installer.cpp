/*
 * Registers the revive offer in a container: the window from its template, then the reward
 * classes, the reviver and the controller.
 */
#include "battle_flow/respawn/respawn_installer.h"

#include "battle_flow/respawn/respawn_controller.h"
#include "battle_flow/respawn/respawn_rewards.h"
#include "platform/scene/scene.h"

namespace Game::Respawn::inline Installers {

void RespawnInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  // The game type is passed by hand, here and for `RespawnController`.
  container.Bind<RespawnRewardsController>(GameType);
  container.Bind<RespawnRewardsFactory>();
  container.Bind<RespawnRewardsStorage>();
  container.Bind<HeroReviver>();
  container.Bind<RespawnController>(GameType);
}

}
