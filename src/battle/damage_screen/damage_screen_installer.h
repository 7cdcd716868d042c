/*
 * Declares the installer that holds the template of the screen's tint.
 */
#pragma once

#include "battle/damage_screen/damage_screen.h"
#include "platform/core/container.h"

namespace Game::DamageScreen::inline Installers {

struct DamageScreenInstaller {
  Template<DamageScreenView> Tint;

  void Install(Container& container) const;
};

}
