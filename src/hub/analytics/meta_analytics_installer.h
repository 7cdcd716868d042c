/*
 * Declares the stateless installer that binds the hub's analytics listeners to a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Meta::Analytics::inline Installers {

struct MetaAnalyticsInstaller {
  void Install(Container& container) const;
};

}
