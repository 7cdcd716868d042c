/*
 * Declares the installer that adds target choice by tapping.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Systems::RaycastSystem::inline Installers {

struct RaycastInstaller {
  void Install(Container& container) const;
};

}
