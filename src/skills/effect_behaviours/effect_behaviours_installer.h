#pragma once

#include "platform/core/container.h"

namespace Game::Skills::EffectBehaviours::inline Installers {

/// Binds the effect behaviours, a new one for each request.
struct BehaviourInstaller {
  void Install(Container& container) const;
};

}
