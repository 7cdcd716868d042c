/*
 * Holds the settings window's template and binds the feature into a container.
 */
#pragma once

#include "hub/settings/meta_settings.h"
#include "platform/core/container.h"

namespace Meta::Settings::inline Installers {

struct SettingsInstaller {
  Template<MetaSettingsCanvasView> Window;

  void Install(Container& container) const;
};

}
