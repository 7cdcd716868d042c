/*
 * Declares the installer that binds the attack controllers into a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Attack::inline Installers {

struct AttackInstaller {
  void Install(Container& container) const;
};

}
