/*
 * Declares two alternative installers for regeneration, which differ in whom they serve.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Systems::Resource::inline Installers {

struct ResourceSystemInstaller {
  void Install(Container& container) const;
};

struct HeroResourceSystemInstaller {
  void Install(Container& container) const;
};

}
