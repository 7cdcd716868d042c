#pragma once

#include "battle/state_machine/character_state_machine.h"
#include "platform/core/container.h"

namespace Game::Systems::AI::StateMachine::inline Installers {

struct StateMachineInstaller {
  void Install(Container& container) const { container.Bind<StateMachineStorage>(); }
};

}
