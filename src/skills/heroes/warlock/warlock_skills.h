#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Warlock {

/// Binds the warlock's twelve skills, three for each slot.
struct WarlockSkillsInstaller {
  void Install(Container& container) const;
};

}
