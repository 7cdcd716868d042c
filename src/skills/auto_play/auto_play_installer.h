#pragma once

#include "platform/core/container.h"

namespace Game::AutoPlay::inline Installers {

/// Binds the automatic player. It must follow the world state, whose start-up step creates the hero.
struct AutoPlayInstaller {
  void Install(Container& container) const;
};

}
