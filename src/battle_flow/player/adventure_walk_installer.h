/*
 * Registers the two controllers that take an adventure's hero through a stage.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Player::inline Installers {

struct AdventureWalkInstaller {
  void Install(Container& container) const;
};

}
