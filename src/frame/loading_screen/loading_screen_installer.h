/*
 * Carries the template of the full-screen fade, which must be set before Install runs.
 */
#pragma once

#include "frame/loading_screen/loading_screen_view.h"
#include "platform/core/container.h"

namespace Common::LoadingScreen::inline Installers {

struct LoadingScreenInstaller {
  Template<LoadingScreenView> LoadingScreen;

  void Install(Container& container) const;
};

}
