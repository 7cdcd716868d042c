/*
 * Declares the step that registers the lookup of fighters' machines.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Systems::AI::StateMachine::inline Installers {

struct StateMachineInstaller {
  void Install(Container& container) const;
};

}
