#pragma once

#include "battle/world_state/world_state_controller.h"
#include "platform/core/container.h"

namespace Game::WorldState::inline Installers {

struct WorldStateInstaller {
  void Install(Container& container) const {
    container.Bind<WorldStateProxyController>();
    container.Bind<WorldStateController>();
  }
};

}
