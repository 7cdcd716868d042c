#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Robber {

/// Binds the rogue's twelve skills, three for each slot.
struct RogeSkillsInstaller {
  void Install(Container& container) const;
};

}
