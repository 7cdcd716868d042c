#pragma once

#include "frame/mediators/mediators_enums.h"
#include "platform/core/container.h"

namespace Common::Mediators::inline Installers {

/// The start-up and the frame loop of the hub or a battle scene.
struct MediatorsInstaller {
  ESceneType SceneType;

  void Install(Container& container) const;
};

/// The start-up and the frame loop of the preloader.
struct MediatorsRemoteInstaller {
  void Install(Container& container) const;
};

struct AnalyticsAndPauseMediatorInstaller {
  void Install(Container& container) const;
};

}
