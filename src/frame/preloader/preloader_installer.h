/*
 * Holds the templates of the title screen's views and installs them together with the start
 * controller.
 */
#pragma once

#include "frame/preloader/preloader_views.h"
#include "platform/core/container.h"

namespace Preloader::StartGame::inline Installers {

struct PreloaderMonoInstaller {
  Template<StartGameView> StartGame;
  Template<LicenseView> License;

  void Install(Container& container) const;
};

}
