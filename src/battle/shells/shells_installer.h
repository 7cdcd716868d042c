/*
 * Carries the projectile settings and declares the step that registers them.
 */
#pragma once

#include "battle/shells/shell_settings.h"
#include "platform/core/container.h"

namespace Game::Shells::inline Installers {

struct ShellsInstaller {
  ShellSettings Settings;

  void Install(Container& container) const;
};

}
