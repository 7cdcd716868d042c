#pragma once

#include "platform/core/container.h"

namespace Game::Skills::Executors::Bases::inline Installers {

/// Binds the mechanics that hero skills are made of.
struct BaseSkillsInstaller {
  void Install(Container& container) const;
};

}
