/*
 * Declares the installer that puts the analytics reporters into a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Analytics::inline Intallers {

struct GameAnalyticsInstaller {
  void Install(Container& container) const;
};

}
