/*
 * Declares a stateless installer that registers the info relays in a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::Info::inline Installers {

struct InfoHandlersInstaller {
  void Install(Container& container) const;
};

}
