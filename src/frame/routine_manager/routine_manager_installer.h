/*
 * Gives a scene's container a routine runner and its stopper.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::RoutineManager::inline Installers {

struct RoutineManagerInstaller {
  void Install(Container& container) const;
};

}
