/*
 * Makes the level-up announcement and the level rewards available to a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::Level::inline Installers {

struct LevelUpdateInstaller {
  void Install(Container& container) const;
};

}
