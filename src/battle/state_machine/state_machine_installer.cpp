/*
 * Registers the lookup of fighters' machines; the machines themselves are not bound here.
 */
#include "battle/state_machine/state_machine_installer.h"

#include "battle/state_machine/character_state_machine.h"

namespace Game::Systems::AI::StateMachine::inline Installers {

void StateMachineInstaller::Install(Container& container) const { container.Bind<StateMachineStorage>(); }

}
