#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Warrior {

/// Binds the warrior's twelve skills, three for each slot.
struct WarriorSkillsInstaller {
  void Install(Container& container) const;
};

}
