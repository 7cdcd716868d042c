#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Mage {

/// Binds the mage's twelve skills, three for each slot.
struct MageSkillsInstaller {
  void Install(Container& container) const;
};

}
