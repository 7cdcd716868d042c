/*
 * Registers the automatic player with the container: the controller, the priority channel, both
 * factories, the services the rules share, and the rules themselves.
 */
#include "skills/auto_play/auto_play_installer.h"

#include "skills/auto_play/auto_play_controller.h"
#include "skills/auto_play/auto_play_executor.h"
#include "skills/auto_play/auto_play_state_factory.h"
#include "skills/auto_play/auto_play_states.h"

namespace Game::AutoPlay::inline Installers {

void AutoPlayInstaller::Install(Container& container) const {
  container.Bind<AutoPlayController>();
  container.Bind<AutoPlayPriorityHandler>();
  container.Bind<AutoPlayStateFactory>();
  container.Bind<AutoPlayExecutorFactory>();
  container.Bind<AutoPlayServices>();
  // Each rule holds its own fighter, skill, priority and pending callback, so every skill needs a
  // separate object.
  container.BindPerRequest<MediumStateController>();
  container.BindPerRequest<AoeStateMediumLow>();
  container.BindPerRequest<EnergyStateController>();
  container.BindPerRequest<HealStateController>();
  container.BindPerRequest<AoeStateFull>();
  container.BindPerRequest<HealMoreStateController>();
}

}
