#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Paladin {

/// Binds the paladin's twelve skills, three for each slot.
struct PaladinSkillsInstaller {
  void Install(Container& container) const;
};

}
