#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Archer {

/// Binds the archer's twelve skills, three for each slot.
struct ArcherSkillInstaller {
  void Install(Container& container) const;
};

}
