/*
 * Declares three stateless installers, one per type of battle, that bind daily task handlers into
 * the container given.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Task::inline Installers {

struct TaskHandlersInstaller {
  void Install(Container& container) const;
};

struct HeroFightTaskHandlerInstaller {
  void Install(Container& container) const;
};

struct AdventureTaskHandlerInstaller {
  void Install(Container& container) const;
};

}
