/*
 * Lets a scene add the panel animation delay to its container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::PanelAnimation::inline Installers {

struct PanelAnimationInstaller {
  void Install(Container& container) const;
};

}
