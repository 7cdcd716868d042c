/*
 * Declares the installer that puts the phase controllers into a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::WorldState::inline Installers {

struct WorldStateInstaller {
  void Install(Container& container) const;
};

}
