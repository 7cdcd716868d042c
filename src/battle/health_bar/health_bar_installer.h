/*
 * Holds the two templates that the health bars are built from and registers their system.
 */
#pragma once

#include "battle/health_bar/health_bar_views.h"
#include "platform/core/container.h"

namespace Game::Systems::HealthBar::inline Installers {

struct HealthBarSystemInstaller {
  Template<HealthBarView> Bar;
  Template<HealthBarCanvasView> Layer;

  void Install(Container& container) const;
};

}
