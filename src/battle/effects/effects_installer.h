/*
 * Declares the installer that carries the settings of the effects.
 */
#pragma once

#include "battle/effects/effects_settings.h"
#include "platform/core/container.h"

namespace Game::Effects::inline Installers {

struct EffectsInstaller {
  EffectsSettings Settings;

  void Install(Container& container) const;
};

}
