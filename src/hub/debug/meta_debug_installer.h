/*
 * Declares the installer that holds the developer panel's template and binds the panel.
 */
#pragma once

#include "hub/debug/debug_views.h"
#include "platform/core/container.h"

namespace Meta::Debug::inline Installers {

struct MetaDebugInstaller {
  Template<MetaDebugCanvasView> Window;

  void Install(Container& container) const;
};

}
