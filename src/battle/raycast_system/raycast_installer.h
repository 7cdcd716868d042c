#pragma once

#include "battle/raycast_system/raycast_controller.h"

namespace Game::Systems::RaycastSystem::inline Installers {

struct RaycastInstaller {
  void Install(Container& container) const { container.Bind<RaycastController>(); }
};

}
