/*
 * Two installers carry the arena settings and register a controller for them, one for a scrolling
 * floor and one for a still arena.
 */
#pragma once

#include "battle_flow/platforms/platforms.h"
#include "platform/core/container.h"

namespace Game::Platforms::inline Installers {

struct PlatformMovementInstaller {
  PlatformSettings Arenas;

  void Install(Container& container) const;
};

struct AdventurePlatformInstaller {
  PlatformSettings Arenas;

  void Install(Container& container) const;
};

}
