/*
 * Declares the installer that adds the settings to a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::GameSettings::inline Installers {

struct SettingsInstaller {
  void Install(Container& container) const;
};

}
