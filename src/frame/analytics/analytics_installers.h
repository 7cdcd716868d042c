#pragma once

#include "platform/core/container.h"

namespace Common::Analitycs::inline Installers {

/// The events that any scene can report.
struct AnalitycsInstaller {
  void Install(Container& container) const;
};

}

namespace Preloader::Analytics::inline Installers {

struct PreloaderAnalyticsInstaller {
  void Install(Container& container) const;
};

}
